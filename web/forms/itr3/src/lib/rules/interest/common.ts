// What the interest and fee rules all read: the section of filing, the date
// of filing, the tax left after TDS and TCS, and the payments of Schedule IT.
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { rowNum, rowText, type Globals } from 'orvane-shared/lib/form-kit/values';
import { PAID_TAX, TAX } from '../tax-line-ids';

const FS = 'PartA_GEN1.FilingStatus';
export const FILING = {
  section: `${FS}.ReturnFileSec`,
  original: `${FS}.OrigRetFiledDate`,
  seventhProviso: `${FS}.SeventhProvisio139`,
};
const PAYMENTS = 'ScheduleIT.TaxPayment';
export const PAYMENT_READS = [PAYMENTS, `${PAYMENTS}.DateDep`, `${PAYMENTS}.Amt`];
export const NET_READS = [TAX.net, PAID_TAX.tds, PAID_TAX.tcs];

export { INTEREST_THRESHOLD } from 'orvane-shared/lib/tax-lines/charges';

export const sectionOf = (r: Readers) => Number(r.s(FILING.section)) || 0;
/** The date of filing: the day the form was entered. */
export const filingDateOf = (g: Globals) => String(g.get('systemDate') ?? '');
/** Net tax liability less TDS and TCS. */
export const netAfterCredits = (r: Readers) => r.n(TAX.net) - r.n(PAID_TAX.tds) - r.n(PAID_TAX.tcs);
export const paymentsOf = (r: Readers) => r.rows(PAYMENTS).map((x) => ({ date: rowText(x, 'DateDep'), amount: rowNum(x, 'Amt') }));
