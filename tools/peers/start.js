// Starts dynalite and s3rver on free loopback ports, and prints the two ports on one line.
// Usage: node start.js OBJECT_FOLDER BUCKET
const dynalite = require("dynalite");
const S3rver = require("s3rver");

const address = "127.0.0.1";
const [directory, bucket] = process.argv.slice(2);

const tables = dynalite({ createTableMs: 0 });
tables.listen(0, address, async () => {
  const objects = new S3rver({
    address,
    port: 0,
    directory,
    silent: true,
    allowMismatchedSignatures: true,
    configureBuckets: [{ name: bucket }],
  });
  const { port } = await objects.run();
  console.log(tables.address().port, port);
});
