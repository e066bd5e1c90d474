// The claims Schedule VI-A copies from the feeder schedules, before each section's condition.
import { rowNum } from '../../../form-kit/values';
import { PENSION_80CCC, VIA_SOURCES as SRC, type Reader } from './ids';
import { gtiPlus } from './salary';

export type FeederClaims = Record<'80C' | '80CCC' | '80D' | '80DD' | '80E' | '80EE' | '80EEA' | '80EEB' | '80G' | '80GGA' | '80GGC', (r: Reader) => number>;

export const FEEDER_CLAIMS: FeederClaims = {
  '80C': (r) => r.n(SRC.c),
  // A pension row below 0 counts nothing.
  '80CCC': (r) => r.rows(PENSION_80CCC).reduce((s, x) => s + Math.max(0, rowNum(x, 'Amount')), 0),
  '80D': (r) => r.n(SRC.d),
  '80DD': (r) => r.n(SRC.dd),
  '80E': (r) => r.n(SRC.e),
  '80EE': (r) => r.n(SRC.ee),
  '80EEA': (r) => r.n(SRC.eea),
  '80EEB': (r) => r.n(SRC.eeb),
  '80G': (r) => Math.min(r.n(SRC.g), gtiPlus(r)),
  '80GGA': (r) => r.n(SRC.gga),
  '80GGC': (r) => Math.max(0, r.n(SRC.ggc)),
};
