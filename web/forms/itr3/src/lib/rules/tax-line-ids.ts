// The total-income and tax lines that the surcharge, interest and fee rules
// read or write, under the names those rules use; the ids themselves are the
// tables of Parts B-TI and B-TTI.
import { LINE } from './total-income/ids';
import { SI as TTI_SI, TTI } from './tax-liability/ids';

// Plain field ids (the tables type theirs as literals).
const ids = <K extends string>(o: Record<K, string>): Record<K, string> => o;

export const INCOME = ids({
  gross: LINE.gti,
  currentYearLoss: LINE.currentLoss,
  total: LINE.total,
  special: LINE.special,
  agri: LINE.agri,
  aggregate: LINE.aggregate,
});

export const TAX = ids({
  special: TTI.special,
  agriRebate: TTI.agriRebate,
  rebate87A: TTI.rebate,
  afterRebate: TTI.afterRebate,
  bbeBefore: TTI.surcharge115BBEBefore,
  before: TTI.surchargeBefore,
  bbe: TTI.surcharge115BBE,
  after: TTI.surchargeAfterRelief,
  surcharge: TTI.surcharge,
  deemedTax: TTI.deemedTax,
  deemedSurcharge: TTI.deemedSurcharge,
  credit115JD: TTI.credit,
  reliefTotal: TTI.reliefTotal,
  net: TTI.net,
});

export const INTEREST = ids({
  i234A: TTI.int234A,
  i234B: TTI.int234B,
  i234C: TTI.int234C,
  f234F: TTI.fee234F,
  f234I: TTI.fee234I,
  total: TTI.interestTotal,
});

export const PAID_TAX = ids({
  advance: TTI.advance,
  tds: TTI.tds,
  tcs: TTI.tcs,
});

/** Rows of Schedule SI: code, rate, income, tax and the income after the unabsorbed exemption. */
export const SI = ids({
  rows: TTI_SI.rows,
  income: 'ScheduleSI.TotSplRateInc',
  tax: TTI_SI.totalTax,
});
export const siCell = (cell: string) => `${SI.rows}.${cell}`;
