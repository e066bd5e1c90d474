// Hand-overs of the return to the host: the sealed JSON into Downloads and the
// unsealed JSON to the PDF preview. Each answers with the toast to show.

import { FormEngine } from '../engine/engine';
import { HostBridgeService } from '../bridge/host-bridge.service';
import { utf8ToBase64 } from '../bridge/text-base64';
import { exportFileName } from './export-name';
import { panOfReturn } from './flow-engine';
import { hostResultToast } from '../screens/dialogs';

export interface HostToast {
  message: string;
  icon: 'success' | 'error';
  /** Parameters of a message key. */
  translateOptions?: Record<string, unknown>;
}

const SERVER_ERROR = 'messages.server_error';

function toastOf(result: unknown, name: string): HostToast {
  const t = hostResultToast(String(result ?? ''), name);
  return { message: t.message, icon: t.icon === 'success' ? 'success' : 'error', ...(t.translateOptions ? { translateOptions: t.translateOptions } : {}) };
}

/** "Download JSON": prepared, sealed, creation block first. */
export async function exportReturnJson(eng: FormEngine, now: Date = new Date()): Promise<HostToast> {
  let b64: string;
  let name: string;
  try {
    b64 = utf8ToBase64(eng.exportReturn());
    name = exportFileName(panOfReturn(eng), eng.settings.assessmentYear, now);
  } catch {
    return { message: SERVER_ERROR, icon: 'error' };
  }
  try {
    return toastOf(await HostBridgeService.callHost<string>('DownloadFile', b64, name), name);
  } catch {
    return { message: SERVER_ERROR, icon: 'error' };
  }
}

/** The toast's text: our message keys translated, any other host text as it came. */
export function toastText(t: HostToast, translate: (key: string, params?: Record<string, unknown>) => string): string {
  return /^(messages|common)\.[\w.]+$/.test(t.message) ? translate(t.message, t.translateOptions) : t.message;
}

/** "ITR1" -> "ITR1-Preview.pdf". */
export const previewPdfName = (formId: string) => `${formId.toUpperCase()}-Preview.pdf`;

/** "Download Preview": the return as a draft has it, no digest. */
export async function downloadPreviewPdf(eng: FormEngine): Promise<HostToast> {
  let b64: string;
  try {
    b64 = utf8ToBase64(JSON.stringify(eng.generateReturnDocument()));
  } catch {
    return { message: SERVER_ERROR, icon: 'error' };
  }
  try {
    const name = previewPdfName(eng.formId);
    return toastOf(await HostBridgeService.callHost<string>('DownloadPDF', b64, name), name);
  } catch {
    return { message: SERVER_ERROR, icon: 'error' };
  }
}
