"""Creates the table of visits at the endpoint given, and waits until it is ready."""

import sys

import boto3

tables = boto3.client("dynamodb", "us-east-2", endpoint_url=sys.argv[1], aws_access_key_id="x", aws_secret_access_key="x")
tables.create_table(
    TableName="TavroVisit",
    KeySchema=[{"AttributeName": "OwnerName", "KeyType": "HASH"}, {"AttributeName": "VisitDate", "KeyType": "RANGE"}],
    AttributeDefinitions=[
        {"AttributeName": "OwnerName", "AttributeType": "S"},
        {"AttributeName": "VisitDate", "AttributeType": "N"},
    ],
    BillingMode="PAY_PER_REQUEST",
)
tables.get_waiter("table_exists").wait(TableName="TavroVisit", WaiterConfig={"Delay": 1})
