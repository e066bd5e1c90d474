// What the engine's services need of the session state and of the host,
// as interfaces: the shell's RootService and HostBridgeService satisfy them
// and are provided under these tokens.

import { InjectionToken } from '@angular/core';
import { ScheduleCategory } from '../types';

export interface EngineRootState {
  /** Digest key and further digest rounds, handed over by the shell. */
  key: string;
  iteration: number | string;
  selectedITR: string;
  assessmentYear: string;
  routingAy: string;
  softwareId: string;
  initiatedMaps: boolean;
  importedFormJsonStr: string;
  importModeFlag: boolean;
  [catalogue: `selectedSchedulesDataITR${number}`]: ScheduleCategory[] | undefined;
}

export interface EngineHost {
  drafts: Record<string, string>;
  SaveDraft(key: string, value: string, info: string): Promise<unknown> | unknown;
  /** The kept draft out and the new one in, in one write (the host's own when absent). */
  ReplaceDraft?(oldKey: string, key: string, value: string, info: string): Promise<unknown> | unknown;
}

export const ENGINE_ROOT = new InjectionToken<EngineRootState>('ENGINE_ROOT');
export const ENGINE_HOST = new InjectionToken<EngineHost>('ENGINE_HOST');
