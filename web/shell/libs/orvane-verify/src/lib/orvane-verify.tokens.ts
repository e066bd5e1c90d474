import { InjectionToken } from '@angular/core';

export const ORVANE_VERIFY_ENV = new InjectionToken<any>('orvaneVerifyEnv');
export const ORVANE_VERIFY_USE_HOST_CALLER = new InjectionToken<boolean>('ORVANE_VERIFY_USE_HOST_CALLER');
