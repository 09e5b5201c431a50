"""Creates the tables of visits and of gifts at the endpoint given, and waits until they are ready."""

import sys

import boto3

tables = boto3.client("dynamodb", "us-east-2", endpoint_url=sys.argv[1], aws_access_key_id="x", aws_secret_access_key="x")
for name, hash_key, range_key in [("TavroVisit", "OwnerName", "VisitDate"), ("TavroCompensation", "UserName", "X")]:
    tables.create_table(
        TableName=name,
        KeySchema=[{"AttributeName": hash_key, "KeyType": "HASH"}, {"AttributeName": range_key, "KeyType": "RANGE"}],
        AttributeDefinitions=[
            {"AttributeName": hash_key, "AttributeType": "S"},
            {"AttributeName": range_key, "AttributeType": "N"},
        ],
        BillingMode="PAY_PER_REQUEST",
    )
    tables.get_waiter("table_exists").wait(TableName=name, WaiterConfig={"Delay": 1})
