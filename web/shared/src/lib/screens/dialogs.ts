// Results and data of the shared dialogs and toasts; the components only
// render these.

export interface PopupData {
  contentKey: string;
  typeOfPopUp: 'OK' | 'YN';
  showWarning?: boolean;
}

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

/** A host result holding "err:" is an error toast, any other (a saved path) a success toast. */
export function hostResultToast(result: string): ToastData {
  return toastData(result, result.includes('err:') ? 'error' : 'success');
}
