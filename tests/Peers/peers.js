// Starts the Auth emulator, the callable-functions runtime and the reference GraphQL engine on free loopback ports,
// runs the command given as arguments against them, and ends with that command's status.

import { spawn } from "node:child_process";
import { once } from "node:events";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";

const project = "demo-velmora";
const host = "127.0.0.1";
const near = (path) => fileURLToPath(new URL(path, import.meta.url));

// Starts `command` as a process that the system kills once this one is gone, however it ended, so that neither the
// emulator nor the tests run on after a killed run. The system watches the thread that starts it: the main one.
function spawnTied(command, args, options) {
  return spawn("setpriv", ["--pdeathsig", "KILL", "--", command, ...args], options);
}

async function freePort() {
  const probe = createServer().listen(0, host);
  await once(probe, "listening");
  const { port } = probe.address();
  await once(probe.close(), "close");
  return port;
}

async function startAuthEmulator(folder) {
  const emulators = { ui: { enabled: false } };
  for (const name of ["auth", "hub", "logging"]) emulators[name] = { host, port: await freePort() };
  writeFileSync(join(folder, "firebase.json"), JSON.stringify({ emulators }));
  process.env.FIREBASE_AUTH_EMULATOR_HOST = `${host}:${emulators.auth.port}`;

  const program = near("node_modules/firebase-tools/lib/bin/firebase.js");
  return spawnTied(process.execPath, [program, "emulators:start", "--only", "auth", "--project", project], {
    cwd: folder,
    env: { ...process.env, CI: "1", NO_UPDATE_NOTIFIER: "1", HOME: folder, XDG_CONFIG_HOME: folder, TMPDIR: folder },
    stdio: ["ignore", "ignore", "inherit"],
  });
}

async function waitUntilReady(emulator) {
  for (let attempt = 0; attempt < 480 && emulator.exitCode === null; ++attempt) {
    if (await fetch(`http://${process.env.FIREBASE_AUTH_EMULATOR_HOST}/`).then((reply) => reply.ok, () => false)) return;
    await sleep(250);
  }
  throw new Error("The Auth emulator did not start");
}

// The counterparts of the functions in ServiceContractTest.cpp.
async function serveFunctions(app) {
  // The runtime logs every call, and the failures that the tests provoke.
  for (const level of ["debug", "info", "warn", "error"]) console[level] = () => {};
  (await import("firebase-admin/app")).initializeApp({ projectId: project });
  const { onCall, HttpsError } = await import("firebase-functions/https");
  const functions = {
    echo: ({ auth, data }) => ({ success: true, data: { caller: auth?.uid ?? "", received: data } }),
    fail: ({ data }) => {
      throw new HttpsError(data.status.toLowerCase().replaceAll("_", "-"), "On purpose", data);
    },
    crash: () => {
      throw new Error("A bug, on purpose");
    },
  };
  for (const [name, handler] of Object.entries(functions)) app.post(`/functions/${name}`, onCall(handler));
}

async function serveValidator(app) {
  const { buildSchema, parse, validate } = await import("graphql");
  const schema = buildSchema(readFileSync(near("../../config/gateway-schema.graphql"), "utf8"));
  const errorsIn = (query) => {
    try {
      return validate(schema, parse(query));
    } catch (syntaxError) {
      return [syntaxError];
    }
  };
  app.post("/validate", (request, response) => {
    const errors = errorsIn(request.body.query);
    response.status(errors.length ? 400 : 200).json(errors.length ? { errors } : { data: {} });
  });
}

async function startServer() {
  const { default: express } = await import("express");
  const app = express().use(express.json());
  await serveFunctions(app);
  await serveValidator(app);
  const server = app.listen(0, host);
  await once(server, "listening");
  process.env.VELMORA_PEERS_URL = `http://${host}:${server.address().port}`;
  return server;
}

Object.assign(process.env, { GCLOUD_PROJECT: project, METADATA_SERVER_DETECTION: "none" });
const folder = mkdtempSync(join(tmpdir(), "velmora-peers-"));
const emulator = await startAuthEmulator(folder);
const emulatorEnded = once(emulator, "exit");
let server;
try {
  server = await startServer();
  await waitUntilReady(emulator);
  const [command, ...args] = process.argv.slice(2);
  const [status] = await once(spawnTied(command, args, { stdio: "inherit" }), "exit");
  process.exitCode = status ?? 1;
} finally {
  server?.close();
  emulator.kill();
  await emulatorEnded;
  rmSync(folder, { recursive: true, force: true });
}
