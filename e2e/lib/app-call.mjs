// Calls one of the host's bound operations from the page and returns its answer.
export function callApp(wd, op, ...args) {
  return wd.executeAsync(
    `const done = arguments[arguments.length - 1];
     window.orvane.App[arguments[0]](...arguments[1]).then((v) => done(v === undefined ? null : v), (e) => done({ rejected: String(e) }));`,
    [op, args]);
}
