// Where the flow pages lead: absolute routes under the shell's year route.
import { InjectionToken } from '@angular/core';
import { JSONService } from '../engine/services/json.service';
import { localDateISO } from '../engine/helpers';

export const yearRoute = (routingAy: unknown) => `/foreturns-ay${routingAy || '26'}`;
export const sharedRoute = (routingAy: unknown, page: string) => `${yearRoute(routingAy)}/fo-orvane-shared/${page}`;
/** A page of a form library; forms ITR-1..ITR-4 live under fo-orvane-form<n>. */
export const formRoute = (routingAy: unknown, form: string, page: string) =>
  `${yearRoute(routingAy)}/fo-orvane-form${String(form).replace(/^ITR/, '')}/${page}`;

/** Today's date of filing as "YYYY-MM-DD"; tests supply their own. */
export const FLOW_TODAY = new InjectionToken<() => string>('FLOW_TODAY', {
  providedIn: 'root',
  factory: () => () => {
    const d = JSONService.globalVariables.get('systemDate');
    return typeof d === 'string' && d ? d : localDateISO(new Date());
  },
});
