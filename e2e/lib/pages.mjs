// Steps through the shell's pages in the real window, shared by the e2e tests.
export const HOME = '#/foreturns-ay26/fo-file-itr-return-home';

export const hash = (wd) => wd.execute('return location.hash');

export const atRoute = (wd, route) =>
  wd.waitFor(async () => (await hash(wd)).endsWith(route), { what: route, timeout: 15000 });

export const click = async (wd, css) => wd.click(await wd.waitFor(() => wd.find(css), { what: css }));

export const type = async (wd, css, text) => wd.type(await wd.waitFor(() => wd.find(css), { what: css }), text);

export const enabled = (wd, css) =>
  wd.waitFor(() => wd.execute('const b = document.querySelector(arguments[0]); return !!b && !b.disabled;', [css]),
    { what: `${css} enabled` });

// The home page's tabs: 0 returns, 1 drafts, 2 pre-filled data.
export async function openTab(wd, index) {
  const tabs = await wd.waitFor(async () => {
    const all = await wd.findAll('[role="tab"]');
    return all.length === 3 && all;
  }, { what: 'three tabs' });
  await wd.click(tabs[index]);
}

// Home, File Return and one of the ways the data comes in.
export async function chooseMode(wd, mode) {
  await atRoute(wd, HOME);
  await click(wd, '#file-return');
  await atRoute(wd, '/fo-add-prefilled-data');
  await click(wd, `#mode-${mode} input`);
  await enabled(wd, '#mode-continue');
  await click(wd, '#mode-continue');
}

// The file chooser's answer, as the page's change handler receives it.
export const chooseFile = (wd, css, name, text) => wd.execute(`
  const input = document.querySelector(arguments[0]);
  const dt = new DataTransfer();
  dt.items.add(new File([arguments[2]], arguments[1], { type: 'application/json' }));
  input.files = dt.files;
  input.dispatchEvent(new Event('change'));`, [css, name, text]);
