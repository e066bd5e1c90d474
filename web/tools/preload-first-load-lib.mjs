// The rewrite behind preload-first-load.mjs, kept free of file access.

const base = (path) => path.split('/').pop();

// Scripts the entry scripts import statically, directly or through each other
// (dynamic imports are the lazy modules and stay out), in breadth-first order.
export function staticClosure(stats, entries) {
  const outputs = new Map(Object.entries(stats.outputs).map(([path, o]) => [base(path), o]));
  const order = [];
  const queue = [...entries];
  while (queue.length) {
    const name = queue.shift();
    if (order.includes(name)) continue;
    const output = outputs.get(name);
    if (!output) throw new Error(`${name} is not among the build's outputs`);
    order.push(name);
    for (const imp of output.imports ?? []) if (imp.kind === 'import-statement') queue.push(base(imp.path));
  }
  return order;
}

// Adds a module preload, before the first script tag, for each script of the
// first load that the page neither preloads nor loads as an entry already.
export function firstLoadPreloads(html, stats) {
  const entries = [...html.matchAll(/<script src="([^"]+\.js)" type="module">/g)].map((m) => m[1]);
  if (!entries.length) throw new Error('index.html names no module script');
  const present = new Set([...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map((m) => m[1]));
  const added = staticClosure(stats, entries).filter((n) => !present.has(n) && !entries.includes(n));
  const links = added.map((n) => `<link rel="modulepreload" href="${n}">`).join('');
  const at = html.indexOf('<script src=');
  return { html: html.slice(0, at) + links + html.slice(at), added };
}
