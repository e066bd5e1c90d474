// Results and data of the shared dialogs and toasts; the components only
// render these.

export interface PopupData {
  contentKey: string;
  typeOfPopUp: 'OK' | 'YN';
  showWarning?: boolean;
  /** A question's own button texts (keys) in place of "Proceed" and "Cancel". */
  yesKey?: string;
  noKey?: string;
  /** The answer that loses nothing takes the focus (Enter keeps what the page holds). */
  focusNo?: boolean;
}

/** Back from a page holding changes not confirmed: "Discard" is {event: "true"}, "Stay" and the cross keep the page. */
export const DISCARD_CHANGES: PopupData = {
  contentKey: 'common.labels.discard_changes',
  typeOfPopUp: 'YN',
  yesKey: 'common.buttons.discard',
  noKey: 'common.buttons.stay',
  focusNo: true,
};

export interface DialogResult {
  event: string;
}

export type ToastIcon = 'success' | 'warning' | 'error' | 'info';

export interface ToastData {
  message: string;
  icon: ToastIcon;
  translateOptions?: Record<string, unknown>;
}

export const SERVER_ERROR_KEY = 'messages.server_error';
export const TOAST_DURATION_MS = 5000;

/** Yes/no pop-up: "Proceed" is "true"; "Cancel" and the cross are "false", never no value. */
export function yesNoResult(button: 'proceed' | 'cancel' | 'close'): DialogResult {
  return { event: button === 'proceed' ? 'true' : 'false' };
}

/** Delete confirmation: "Yes" is "true", the cross "false", "No" closes without a value. */
export function deleteConfirmResult(button: 'yes' | 'no' | 'close'): DialogResult | undefined {
  if (button === 'yes') return { event: 'true' };
  if (button === 'close') return { event: 'false' };
  return undefined;
}

/** Callers treat anything but {event: "true"} as a refusal. */
export function isConfirmed(result: unknown): boolean {
  return !!result && typeof result === 'object' && (result as DialogResult).event === 'true';
}

/** A message too short to mean anything becomes the generic server error. */
export function toastData(message: string | null | undefined, icon: ToastIcon = 'warning'): ToastData {
  const m = message ?? '';
  return { message: m.length < 3 ? SERVER_ERROR_KEY : m, icon };
}

/** Longest file name the Downloads folder takes, in bytes. */
export const MAX_FILE_NAME_BYTES = 255;

const baseName = (path: string) => path.split('/').pop() ?? path;

/** Why a download name cannot be written, or "" when it can. */
export function downloadNameProblem(name: string): string {
  const base = baseName(name);
  if (base === '' || base === '.' || base === '..' || base.includes('\0')) return DOWNLOAD_ERRORS.badName;
  if (new TextEncoder().encode(base).length > MAX_FILE_NAME_BYTES) return DOWNLOAD_ERRORS.longName;
  return '';
}

export const DOWNLOAD_ERRORS = {
  badName: 'common.errors.download_bad_name',
  longName: 'common.errors.download_long_name',
  notWritten: 'common.errors.download_not_written',
  noHome: 'common.errors.download_no_home',
  noDocument: 'common.errors.download_no_document',
} as const;

export const PORTAL_DOCUMENT_ERRORS = {
  notFetched: 'common.errors.document_not_fetched',
  notWritten: 'common.errors.document_not_written',
  noHome: 'common.errors.document_no_home',
} as const;

// A portal document's failures: the host's texts for writing it, and any other
// "err:" text (the relay's "err:Internal Server Error") as a failed fetch.
const DOCUMENT_FAILURES: Record<string, string> = {
  'err:not allowed to write onto the folder': PORTAL_DOCUMENT_ERRORS.notWritten,
  'err:cannot find home directory path': PORTAL_DOCUMENT_ERRORS.noHome,
};

// The host's own failure texts, said in the page's words.
const HOST_FAILURES: Record<string, string> = {
  'err:not allowed to write onto the folder': DOWNLOAD_ERRORS.notWritten,
  'err:cannot find home directory path': DOWNLOAD_ERRORS.noHome,
  'err:cannot find asset': DOWNLOAD_ERRORS.noDocument,
};

/**
 * A host result holding "err:" is an error toast, any other (a saved path) a
 * success toast naming the file. With the name asked for, a refusal caused by
 * that name says so.
 */
export function hostResultToast(result: string, name?: string): ToastData {
  if (!result.includes('err:')) {
    if (result.length < 3) return toastData(result, 'success');
    return { message: 'common.labels.download_saved', icon: 'success', translateOptions: { FILE: baseName(result) } };
  }
  const nameProblem = name === undefined ? '' : downloadNameProblem(name);
  const known = nameProblem || HOST_FAILURES[result.trim()];
  if (known) return { message: known, icon: 'error', translateOptions: { FILE: name === undefined ? '' : baseName(name) } };
  return toastData(result, 'error');
}

/**
 * The toast after a portal document (acknowledgement, ITR-V) was asked for:
 * the saved file's name, or what went wrong in the page's words, never the
 * host's own text.
 */
export function documentResultToast(result: string): ToastData {
  if (!result.includes('err:')) return hostResultToast(result);
  return { message: DOCUMENT_FAILURES[result.trim()] ?? PORTAL_DOCUMENT_ERRORS.notFetched, icon: 'error' };
}
