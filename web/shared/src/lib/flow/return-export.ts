// Hand-overs of the return to the host: the sealed JSON into Downloads and the
// unsealed JSON to the PDF preview. Each answers with the toast to show.

import { FormEngine } from '../engine/engine';
import { HostBridgeService } from '../bridge/host-bridge.service';
import { utf8ToBase64 } from '../bridge/text-base64';
import { exportFileName } from './export-name';
import { panOfReturn } from './flow-engine';

export interface HostToast {
  message: string;
  icon: 'success' | 'error';
}

const SERVER_ERROR = 'messages.server_error';

function toastOf(result: unknown): HostToast {
  const text = String(result ?? '');
  return text.includes('err:') ? { message: text, icon: 'error' } : { message: text, icon: 'success' };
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
    return toastOf(await HostBridgeService.callHost<string>('DownloadFile', b64, name));
  } catch {
    return { message: SERVER_ERROR, icon: 'error' };
  }
}

/** The toast's text: the host's own text as it came, our message key translated. */
export function toastText(t: HostToast, translate: (key: string) => string): string {
  return t.message === SERVER_ERROR ? translate(SERVER_ERROR) : t.message;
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
    return toastOf(await HostBridgeService.callHost<string>('DownloadPDF', b64, previewPdfName(eng.formId)));
  } catch {
    return { message: SERVER_ERROR, icon: 'error' };
  }
}
