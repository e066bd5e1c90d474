// Taxes paid from the pre-fill: the statement's TDS section codes in the
// codes each schedule takes, and whose TCS credit a row is.
import { tdsSectionCode } from 'orvane-shared/lib/form-kit/prefill-kit';
import type { PrefillRule } from './prefill-rules-kit';
import { listAt } from './prefill-rules-kit';

export const TDS2 = 'ScheduleTDS2.TDSOthThanSalaryDtls';
export const TDS3 = 'ScheduleTDS3.TDS3onOthThanSalDtls';
export const TCS = 'ScheduleTCS.TCS';
const TDS2_FROM = 'form26as.tdsOnOthThanSals.tdSonOthThanSal';
const TDS3_FROM = 'form26as.scheduleTDS3Dtls.tds3Details';
const TCS_FROM = 'form26as.scheduleTCS.tcs';

/** Statement codes that TDS2 does not take: the row keeps no section. */
const TDS2_EMPTIED = new Set(['94J', '94I', '4LC', 'LBA', '4BA', 'LBL']);

export function tdsSectionITR3(code: unknown, table: 'TDS2' | 'TDS3'): unknown {
  if (table === 'TDS2') return typeof code === 'string' && TDS2_EMPTIED.has(code) ? '' : tdsSectionCode(code, 'other');
  return tdsSectionCode(code, 'tenant');
}

const sections = (table: string, from: string, kind: 'TDS2' | 'TDS3'): PrefillRule => ({
  name: from,
  apply(run) {
    for (const [r, i] of listAt(run, from)) run.w.put(`${table}.${i}.TDSSection`, tdsSectionITR3(r['sectionCode'], kind), `${from}.${i}.sectionCode`);
  },
});

const OWNER: Readonly<Record<string, string>> = { S: '1', O: '2' };

const tcsOwner: PrefillRule = {
  name: TCS_FROM,
  apply(run) {
    for (const [r, i] of listAt(run, TCS_FROM)) {
      const owner = OWNER[String(r['TCSCreditName'])];
      if (owner) run.w.put(`${TCS}.${i}.TCSCreditOwner`, owner, `${TCS_FROM}.${i}.TCSCreditName`);
    }
  },
};

export const TAX_RULES: readonly PrefillRule[] = [sections(TDS3, TDS3_FROM, 'TDS3'), sections(TDS2, TDS2_FROM, 'TDS2'), tcsOwner];
