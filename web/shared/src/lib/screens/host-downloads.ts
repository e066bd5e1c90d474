// Files the screens save into the Downloads folder through the host: CSV
// templates (written from the page's text) and the sample documents shipped
// with the page. The host answers with the written path or an "err:" text.

import { utf8ToBase64 } from '../bridge/text-base64';
import { hostResultToast, ToastData } from './dialogs';

export type HostCall = (fnName: string, ...args: unknown[]) => Promise<unknown>;

export const DOCUMENTS_DIR = 'assets/orvane-shared/documents';

/** Sample documents of the documents help, by tab: embedded file and download name. */
export const SAMPLE_DOCUMENTS: ReadonlyArray<readonly [string, string]> = [
  ['1_Form16_Sample.pdf', 'Form16_Sample.pdf'],
  ['2_Form16A_Sample.pdf', 'Form16A_Sample.pdf'],
  ['3_Form26AS_Sample.pdf', 'Form26AS_Sample.pdf'],
  ['4_Bank_Statement_Sample.pdf', 'Bank_Statement_Sample.pdf'],
  ['5_Housing_Interest_Sample.pdf', 'Housing_Interest_Sample.pdf'],
  ['6_ITR_Donation_Receipt_Sample.pdf', 'ITR_Donation_Receipt_Sample.pdf'],
  ['7_Rent_Receipt_Sample.pdf', 'Rent_Receipt_Sample.pdf'],
  ['8_Investment_Premium.pdf', 'Investment_Premium.pdf'],
];

export const CSV_INSTRUCTIONS: readonly [string, string] = ['112A_115AD_CSV_Instructions.pdf', '112A_115AD_CSV_Instructions.pdf'];

const failed = (e: unknown) => hostResultToast(`err:${e instanceof Error ? e.message : String(e ?? '')}`);

/** Saves an embedded document; the toast to show for the host's answer. */
export async function downloadAsset(call: HostCall, file: string, name: string): Promise<ToastData> {
  try {
    return hostResultToast(String(await call('DownloadAsset', `${DOCUMENTS_DIR}/${file}`, name)), name);
  } catch (e) {
    return failed(e);
  }
}

/** Saves a text file written by the page (UTF-8). */
export async function downloadText(call: HostCall, text: string, name: string): Promise<ToastData> {
  try {
    return hostResultToast(String(await call('DownloadFile', utf8ToBase64(text), name)), name);
  } catch (e) {
    return failed(e);
  }
}
