"""Checks a running velmora-server with the provider's own library. Usage: boto3_checks.py URL OPERATOR_CREDENTIALS"""

import configparser
import json
import sys
import time
import unittest

import boto3
import botocore.config
import urllib3
from botocore.exceptions import ClientError

URL, CREDENTIALS_FILE = sys.argv[1:]
LAYOUTS, BOT_FACES = "velmora-park-layouts", "velmora-bot-faces"
# A featured park that every store is given: only a published park is visited.
FEATURED = "1en1ov91lhitd7vs436j4wgpy0kinjcw"
CONFIG = botocore.config.Config(retries={"max_attempts": 0}, s3={"addressing_style": "path"})
HTTP = urllib3.PoolManager(retries=False)


def client(service, *keys):
    names = ("aws_access_key_id", "aws_secret_access_key", "aws_session_token")
    config = CONFIG.merge(botocore.config.Config(signature_version="s3v4")) if service == "s3" else CONFIG
    return boto3.client(service, "us-east-2", endpoint_url=URL, config=config, **dict(zip(names, keys)))


def item(**values):
    return {name: {"S": value} if isinstance(value, str) else {"N": str(value)} for name, value in values.items()}


class User:
    def __init__(self, *keys):
        self.keys = keys
        self.tables, self.objects, self.functions = (client(name, *keys) for name in ("dynamodb", "s3", "lambda"))

    def put(self, table, **values):
        self.tables.put_item(TableName=table, Item=item(**values))

    def post(self, signed_key, body=b"x", expires=60, **changed_fields):
        form = self.objects.generate_presigned_post(LAYOUTS, signed_key, ExpiresIn=expires)
        fields = {**form["fields"], **changed_fields, "file": ("file", body)}
        return HTTP.request("POST", form["url"], fields=fields)


def new_player(user_id):
    pool = client("cognito-identity", "unused", "unused")
    identity = pool.get_id(IdentityPoolId="us-east-2:0")["IdentityId"]
    logins = {"velmora-server/user": user_id}
    issued = pool.get_credentials_for_identity(IdentityId=identity, Logins=logins)["Credentials"]
    player = User(issued["AccessKeyId"], issued["SecretKey"], issued["SessionToken"])
    player.id = user_id
    return player


def now_date(step=0):
    """Now as the game writes a date, yyyyMMddHHmmssfff, and `step` milliseconds later."""
    return int(time.strftime("%Y%m%d%H%M%S", time.gmtime())) * 1000 + step


def the_operator():
    file = configparser.ConfigParser()
    file.read(CREDENTIALS_FILE)
    return User(file["default"]["aws_access_key_id"], file["default"]["aws_secret_access_key"])


operator, ann, ben = the_operator(), new_player("ann" + "0" * 29), new_player("ben" + "0" * 29)


class Checks(unittest.TestCase):
    def assertRefused(self, code, call, *arguments, **keywords):
        with self.assertRaises(ClientError) as refusal:
            call(*arguments, **keywords)
        self.assertEqual(refusal.exception.response["Error"]["Code"], code)

    def test_the_clock_tells_the_time(self):
        reply = json.load(ann.functions.invoke(FunctionName="getUtcTime")["Payload"])
        self.assertAlmostEqual(int(reply["body"]) / 1000, time.time(), delta=60)
        self.assertRefused("ResourceNotFoundException", ann.functions.invoke, FunctionName="a:b")

    def test_queries_and_scans_go_on_page_after_page(self):
        start = now_date()
        for step in range(1, 6):
            ann.put("TavroVisit", OwnerName=FEATURED, VisitDate=start + step, VisitorName=ann.id, Ex=step)
        query = {"KeyConditionExpression": "OwnerName = :o", "ExpressionAttributeValues": {":o": {"S": FEATURED}}}
        for user, operation, arguments, expected in [
            (ann, "query", query, "12345"),
            (ann, "query", {**query, "ScanIndexForward": False}, "54321"),
            (operator, "scan", {}, "12345"),
        ]:
            pages = user.tables.get_paginator(operation).paginate(TableName="TavroVisit", Limit=2, **arguments)
            steps = (int(row["VisitDate"]["N"]) - start for page in pages for row in page["Items"])
            self.assertEqual("".join(str(step) for step in steps), expected)

    def test_every_service_checks_the_signature(self):
        forger = User(ann.keys[0], ben.keys[1], ann.keys[2])
        self.assertRefused("InvalidSignatureException", forger.tables.scan, TableName="TavroVisit")
        self.assertRefused("InvalidSignatureException", forger.functions.invoke, FunctionName="getUtcTime")
        self.assertRefused("SignatureDoesNotMatch", forger.objects.get_object, Bucket=LAYOUTS, Key="k")
        self.assertIn(b"SignatureDoesNotMatch", forger.post("k").data)
        self.assertEqual(HTTP.request("GET", f"{URL}/{LAYOUTS}/k").status, 403)
        pool = client("cognito-identity", "unused", "unused")
        self.assertRefused("ResourceNotFoundException", pool.get_credentials_for_identity, IdentityId="velmora:0")

    def test_an_upload_is_held_to_its_policy(self):
        self.assertEqual(ann.post("a b/ü+.json", b"bytes").status, 204)
        self.assertEqual(ben.objects.get_object(Bucket=LAYOUTS, Key="a b/ü+.json")["Body"].read(), b"bytes")
        self.assertEqual(ann.post("signed", key="other").status, 403)
        self.assertEqual(ann.post("signed", acl="public-read").status, 403)
        self.assertEqual(ann.post("signed", expires=-60).status, 403)

    def test_objects_belong_to_whoever_uploaded_them(self):
        ann.post("anns")
        operator.objects.put_object(Bucket=LAYOUTS, Key="anns", Body=b"moderated")
        self.assertEqual((ben.post("anns").status, ann.post("anns").status), (403, 204))
        for bucket, key in [(LAYOUTS, "anns"), (LAYOUTS, "pj_battle_10.json"), (BOT_FACES, "f_new.jpg")]:
            self.assertRefused("AccessDenied", ben.objects.put_object, Bucket=bucket, Key=key, Body=b"x")
        self.assertRefused("AccessDenied", ann.objects.delete_object, Bucket=LAYOUTS, Key="anns")
        operator.objects.delete_object(Bucket=LAYOUTS, Key="anns")
        self.assertRefused("NoSuchKey", ann.objects.get_object, Bucket=LAYOUTS, Key="anns")

    def test_only_the_operator_lists_the_buckets_and_objects(self):
        ann.post("listed/ü+ &.json")
        self.assertRefused("AccessDenied", ann.objects.list_objects_v2, Bucket=LAYOUTS)
        self.assertRefused("AccessDenied", ann.objects.list_buckets)
        self.assertIn(LAYOUTS, [bucket["Name"] for bucket in operator.objects.list_buckets()["Buckets"]])
        pages = operator.objects.get_paginator("list_objects_v2").paginate(
            Bucket=LAYOUTS, FetchOwner=True, PaginationConfig={"PageSize": 2})
        objects = [listed for page in pages for listed in page.get("Contents", [])]
        keys = [listed["Key"] for listed in objects]
        self.assertEqual(keys, sorted(set(keys)))
        self.assertIn("pj_battle_10.json", keys)
        listed = next(listed for listed in objects if listed["Key"] == "listed/ü+ &.json")
        self.assertEqual(listed["Size"], 1)
        self.assertNotEqual(listed["Owner"]["ID"], "operator")
        folders = operator.objects.list_objects_v2(Bucket=LAYOUTS, Prefix="listed", Delimiter="/")
        self.assertEqual([common["Prefix"] for common in folders["CommonPrefixes"]], ["listed/"])
        self.assertNotIn("Contents", folders)

    def test_a_featured_row_is_made_by_the_operator_and_rewritten_by_its_park(self):
        ann.post(f"pj_{ann.id}.json")
        self.assertRefused("AccessDeniedException", ann.put, "TavroParkPick", OwnerName=ann.id, Order=1)
        operator.put("TavroParkPick", OwnerName=ann.id, Order=7)
        self.assertRefused("AccessDeniedException", ben.put, "TavroParkPick", OwnerName=ann.id, Order=7)
        ann.put("TavroParkPick", OwnerName=ann.id, OwnerDisplayName="ANN", Order=1)
        featured = item(OwnerName=ann.id, OwnerDisplayName="ANN", Order=7)
        self.assertIn(featured, ben.tables.scan(TableName="TavroParkPick")["Items"])

        row = {"TableName": "TavroParkPick", "Key": item(OwnerName=ann.id)}
        self.assertRefused("AccessDeniedException", ann.tables.delete_item, **row)
        operator.tables.delete_item(**row)
        self.assertNotIn(featured, ben.tables.scan(TableName="TavroParkPick")["Items"])

    def test_only_the_operator_enters_a_gift(self):
        for progress in [{"Progress": 0}, {"Progress": 0.0}, {"Progress": "1"}, {"Progress": -1}, {}]:
            self.assertRefused("AccessDeniedException", ann.put, "TavroCompensation", UserName=ann.id[:10], X=9, **progress)
        operator.put("TavroCompensation", UserName=ann.id[:10], X=9, Progress=0)
        ann.put("TavroCompensation", UserName=ann.id[:10], X=9, Progress=1)
        ann.put("TavroCompensation", UserName=ann.id[:10], X=0, Progress=-1)

    def test_only_the_operator_reads_error_reports(self):
        ann.put("TavroErrorReport", UserName=ann.id, Condition="oops")
        own = {"UserName": {"ComparisonOperator": "EQ", "AttributeValueList": [{"S": ann.id}]}}
        self.assertRefused("AccessDeniedException", ann.tables.scan, TableName="TavroErrorReport")
        self.assertRefused("AccessDeniedException", ann.tables.query, TableName="TavroErrorReport", KeyConditions=own)
        self.assertEqual(operator.tables.scan(TableName="TavroErrorReport")["Count"], 1)

    def test_oversized_and_malformed_requests_get_the_providers_errors(self):
        self.assertRefused("EntityTooLarge", ann.objects.put_object, Bucket=LAYOUTS, Key="big", Body=bytes(3_000_000))
        self.assertIn(b"EntityTooLarge", ann.post("big", bytes(3_000_000)).data)
        self.assertRefused("ValidationException", ann.put, "TavroErrorReport", UserName=ann.id, OS="x" * 500_000)
        self.assertRefused("ValidationException", ann.put, "TavroVisit", OwnerName="a", VisitDate="text",
                           VisitorName=ann.id)
        self.assertRefused("ValidationException", operator.tables.scan, TableName="TavroVisit", FilterExpression="a = b")
        self.assertRefused("UnknownOperationException", operator.tables.delete_table, TableName="TavroVisit")
        self.assertRefused("NoSuchBucket", ann.objects.get_object, Bucket="other", Key="k")
        headers = {"X-Amz-Target": "AWSCognitoIdentityService.GetId"}
        for body in ["", "{", "[" * 100_000]:
            reply = HTTP.request("POST", URL, headers=headers, body=body)
            self.assertEqual((reply.status, json.loads(reply.data)["__type"]), (400, "SerializationException"))


unittest.main(argv=sys.argv[:1], warnings="ignore")
