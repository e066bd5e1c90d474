// Styles of what the library lays over the whole page (its dialogs and busy
// indicator), added once to the document.
const CSS = `
.ev-modal { position: fixed; inset: 0; background: rgba(0,0,0,.45); display: flex; align-items: center; justify-content: center; z-index: 1050; }
.ev-modal-box { background: var(--first-color, #fff); color: inherit; padding: 1.5rem; border-radius: .5rem; max-width: 560px; width: 90%; }
.verify-busy { position: fixed; inset: 0; background: rgba(0,0,0,.35); display: flex; flex-direction: column; gap: .75rem; align-items: center; justify-content: center; z-index: 2000; color: #fff; }
.verify-busy-spinner { width: 20px; height: 20px; border: 3px solid rgba(255,255,255,.35); border-top-color: #fff; border-radius: 50%; animation: verify-spin 1s linear infinite; }
@keyframes verify-spin { to { transform: rotate(360deg); } }
.ev-steps .ev-step { opacity: .6; } .ev-steps .ev-step.current, .ev-steps .ev-step.done { opacity: 1; font-weight: 500; }
.ev-step-no { display: inline-block; width: 1.5rem; height: 1.5rem; border-radius: 50%; border: 1px solid currentColor; text-align: center; }
.ev-steps .done .ev-step-no { background: #2a7d2e; color: #fff; }
`;

export function addVerifyStyles(): void {
  if (typeof document === 'undefined' || document.getElementById('orvane-verify-styles')) return;
  const style = document.createElement('style');
  style.id = 'orvane-verify-styles';
  style.textContent = CSS;
  document.head.appendChild(style);
}
