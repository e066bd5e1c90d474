// One forwarding function per operation the host binds, with the host's names
// and argument counts. Each returns the host's answer unchanged.
import { adopt, hostTable } from './host-table';

function forward<T>(name: string, args: unknown[]): Promise<T> {
  const fn = hostTable()?.[name];
  if (typeof fn !== 'function') return Promise.reject('Host functions not found');
  return adopt<T>(fn(...args));
}

export function DeleteDraft(arg1: string): Promise<void> {
  return forward('DeleteDraft', [arg1]);
}
export function DownloadAsset(arg1: string, arg2: string): Promise<string> {
  return forward('DownloadAsset', [arg1, arg2]);
}
export function DownloadFile(arg1: string, arg2: string): Promise<string> {
  return forward('DownloadFile', [arg1, arg2]);
}
export function DownloadPDF(arg1: string, arg2: string): Promise<string> {
  return forward('DownloadPDF', [arg1, arg2]);
}
export function GetApplicableITRString(): Promise<string> {
  return forward('GetApplicableITRString', []);
}
export function GetAssessmentYear(): Promise<string> {
  return forward('GetAssessmentYear', []);
}
export function GetDrafts(): Promise<string> {
  return forward('GetDrafts', []);
}
export function GetRootServiceData(): Promise<string> {
  return forward('GetRootServiceData', []);
}
export function GetVersion(): Promise<string> {
  return forward('GetVersion', []);
}
export function HandleAPI(arg1: string, arg2: string, arg3: string, arg4: string): Promise<string> {
  return forward('HandleAPI', [arg1, arg2, arg3, arg4]);
}
export function HandleDAPI(arg1: string, arg2: string, arg3: string, arg4: string): Promise<string> {
  return forward('HandleDAPI', [arg1, arg2, arg3, arg4]);
}
export function HandleEAPI(arg1: string, arg2: string, arg3: string): Promise<string> {
  return forward('HandleEAPI', [arg1, arg2, arg3]);
}
export function OpenExternalURL(arg1: string): Promise<string> {
  return forward('OpenExternalURL', [arg1]);
}
/** After an "error" from a relay call: "reply_too_large", "no_answer", or "" before any failed. */
export function RelayFailure(): Promise<string> {
  return forward('RelayFailure', []);
}
export function ReplaceDraft(arg1: string, arg2: string, arg3: string, arg4: string): Promise<void> {
  return forward('ReplaceDraft', [arg1, arg2, arg3, arg4]);
}
export function SaveDraft(arg1: string, arg2: string, arg3: string): Promise<void> {
  return forward('SaveDraft', [arg1, arg2, arg3]);
}
export function SaveRootServiceData(arg1: string): Promise<void> {
  return forward('SaveRootServiceData', [arg1]);
}
/** Once after a start that found the draft store unreadable: where it was kept; "" otherwise. */
export function TakeDraftStoreNotice(): Promise<string> {
  return forward('TakeDraftStoreNotice', []);
}
export function WindowPrint(): Promise<void> {
  return forward('WindowPrint', []);
}
