// A small W3C WebDriver client for WebKitWebDriver: one command in flight per session.

// The key under which W3C WebDriver passes an element reference.
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';

export class WebDriver {
  constructor(base) {
    this.base = base;
    this.session = null;
  }

  async cmd(method, path, body) {
    const url = this.session && !path.startsWith('/session') ? `${this.base}/session/${this.session}${path}` : `${this.base}${path}`;
    const res = await fetch(url, {
      method,
      headers: { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const json = await res.json().catch(() => ({}));
    if (!res.ok || (json.value && json.value.error)) {
      const v = json.value || {};
      throw new Error(`webdriver ${method} ${path}: ${v.error || res.status} ${v.message || ''}`);
    }
    return json.value;
  }

  async start(binary, args = []) {
    const value = await this.cmd('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation', ...args] } } },
    });
    this.session = value.sessionId;
    return value;
  }

  async quit() {
    if (!this.session) return;
    const id = this.session;
    this.session = null;
    await fetch(`${this.base}/session/${id}`, { method: 'DELETE' }).catch(() => {});
  }

  execute(script, args = []) {
    return this.cmd('POST', '/execute/sync', { script, args });
  }

  executeAsync(script, args = []) {
    return this.cmd('POST', '/execute/async', { script, args });
  }

  async find(css) {
    const v = await this.cmd('POST', '/element', { using: 'css selector', value: css });
    return Object.values(v)[0];
  }

  async findAll(css) {
    const v = await this.cmd('POST', '/elements', { using: 'css selector', value: css });
    return v.map((e) => Object.values(e)[0]);
  }

  // A click while a dialog or panel is still sliding in can land beside its
  // target and be lost: wait (briefly) for finite animations to end first.
  // The driver aims at the element's centre as it measures it and presses a
  // moment later, so the element must also be standing still (see still).
  async click(id) {
    await this.settle();
    await this.still(id);
    return this.cmd('POST', `/element/${id}/click`, {});
  }

  // Brings the element into view at once and waits until its box is the same
  // in consecutive reads. The page scrolls smoothly (scroll-behavior: smooth):
  // a click aimed during a scroll, the driver's own or a test's, lands where
  // the element was, often on whatever sits below it (the wizard's Skip).
  async still(id, limitMs = 2000) {
    await this.executeAsync(
      `const [el, limit] = arguments;
       const done = arguments[arguments.length - 1];
       const box = () => { const b = el.getBoundingClientRect(); return [b.left, b.top, b.width, b.height].join(); };
       const b = el.getBoundingClientRect();
       if (b.top < 0 || b.left < 0 || b.bottom > innerHeight || b.right > innerWidth)
         el.scrollIntoView({ block: 'center', inline: 'nearest', behavior: 'instant' });
       const end = performance.now() + limit;
       let last = box(), same = 0;
       const tick = () => {
         if (!el.isConnected) return done(false);
         const now = box();
         same = now === last ? same + 1 : 0;
         last = now;
         if (same >= 2 || performance.now() > end) done(true);
         else setTimeout(tick, 25);
       };
       setTimeout(tick, 25);`,
      [{ [ELEMENT]: id }, limitMs],
    ).catch(() => {});
  }

  async settle(limitMs = 1500) {
    const until = Date.now() + limitMs;
    while (Date.now() < until) {
      const moving = await this.execute(
        `return document.getAnimations().some((a) => a.playState === 'running' && a.effect?.getTiming?.().iterations !== Infinity);`,
      ).catch(() => false);
      if (!moving) return;
      await new Promise((r) => setTimeout(r, 40));
    }
  }

  type(id, text) {
    return this.cmd('POST', `/element/${id}/value`, { text });
  }

  clear(id) {
    return this.cmd('POST', `/element/${id}/clear`, {});
  }

  text(id) {
    return this.cmd('GET', `/element/${id}/text`);
  }

  screenshot() {
    return this.cmd('GET', '/screenshot');
  }

  // Polls until fn() resolves truthy or the time is up.
  async waitFor(fn, { timeout = 10000, interval = 100, what = 'condition' } = {}) {
    const end = Date.now() + timeout;
    let last;
    while (Date.now() < end) {
      try {
        last = await fn();
        if (last) return last;
      } catch (e) {
        last = e;
      }
      await new Promise((r) => setTimeout(r, interval));
    }
    throw new Error(`timed out waiting for ${what}: ${last instanceof Error ? last.message : JSON.stringify(last)}`);
  }

  // Text of the first element matching css, once it is there and not empty.
  waitForText(css, opts = {}) {
    return this.waitFor(async () => {
      const els = await this.findAll(css);
      if (!els.length) return '';
      return (await this.text(els[0])).trim();
    }, { what: css, ...opts });
  }
}
