// Bootstrap's script serves only the leaving notice, so it is not part of the
// first load: it is fetched the first time the notice opens.
let loading: Promise<any> | undefined;

export function loadBootstrapScript(doc: Document = document, src = 'bootstrap.js'): Promise<any> {
  const win = doc.defaultView as any;
  if (win?.bootstrap) return Promise.resolve(win.bootstrap);
  loading ??= new Promise((resolve, reject) => {
    const script = doc.createElement('script');
    script.src = src;
    script.onload = () => resolve(win?.bootstrap);
    script.onerror = () => {
      // A failed fetch may be tried again on the next click.
      loading = undefined;
      script.remove();
      reject(new Error(`cannot load ${src}`));
    };
    doc.head.appendChild(script);
  });
  return loading;
}
