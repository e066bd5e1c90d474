// The help block of a page (`itr-ap-help`): while it is open it lies over the
// page, the page itself does not scroll and the window stands near the top;
// closing it (or leaving the page) gives the page its scrolling back.

export interface HelpPanelView {
  lockScroll(locked: boolean): void;
  scrollTo(top: number): void;
}

/** Where the window stands while the help block is open. */
export const HELP_SCROLL_TOP = 30;

export class HelpPanel {
  shown = false;

  constructor(private readonly view: HelpPanelView) {}

  open(): void {
    this.shown = true;
    this.view.lockScroll(true);
    this.view.scrollTo(HELP_SCROLL_TOP);
  }

  close(): void {
    if (!this.shown) return;
    this.shown = false;
    this.view.lockScroll(false);
  }
}

/** The document's own body and window. */
export function documentHelpView(doc: Document = document): HelpPanelView {
  return {
    lockScroll: (locked) => {
      doc.body.style.overflow = locked ? 'hidden' : '';
    },
    scrollTo: (top) => doc.defaultView?.scrollTo?.({ top, left: 0 }),
  };
}
