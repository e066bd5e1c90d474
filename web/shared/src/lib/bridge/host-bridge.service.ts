import { Injectable } from '@angular/core';
import { adopt, hostTable } from './host/host-table';

// The page's gate to the native host, and the page-wide copy of the draft store.
@Injectable({ providedIn: 'root' })
export class HostBridgeService {
  static readonly hostFunctions: readonly string[] = [
    'GetAssessmentYear',
    'GetApplicableITRString',
    'GetVersion',
    'HandleAPI',
    'HandleDAPI',
    'RelayFailure',
    'SaveDraft',
    'GetDrafts',
    'DeleteDraft',
    'ReplaceDraft',
    'WindowPrint',
    'DownloadFile',
    'DownloadPDF',
    'DownloadAsset',
    'OpenExternalURL',
  ];

  // Draft key (and its "_Info" companion) to Base64 text, mirroring the host's store.
  static drafts: Record<string, string> = {};

  static callHost<T = any>(fnName: string, ...args: unknown[]): Promise<T> {
    if (!HostBridgeService.hostFunctions.includes(fnName)) {
      return Promise.reject('No such function is being exported from Host');
    }
    const fn = hostTable()?.[fnName];
    if (typeof fn !== 'function') return Promise.reject('Host functions not found');
    return adopt<T>(fn(...args));
  }
}
