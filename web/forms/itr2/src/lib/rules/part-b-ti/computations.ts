// ITR-2's Part B-TI over the shared lines: no business head, Chapter VI-A as
// one deduction within gross total income less the special-rate income.
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { REGIME } from '../regime';
import type { readers } from 'orvane-shared/lib/form-kit/check-kit';
import { partBTILines, TI_LINE, type TiLine } from 'orvane-shared/lib/tax-lines/part-b-ti';
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';
import { pos, roundToRupee } from 'orvane-shared/lib/tax/rounding';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { CFL_PARTS, SOURCES as S, TAXPAYER, ti } from './ids';

type Reader = ReturnType<typeof readers>;

export const TAXPAYER_READS = Object.values(TAXPAYER);

const T = TI_LINE;
/** The lines by their item numbers (5 to 17) as the other parts read them. */
const L = {
  l5: T.headTotal, l6: T.currentLoss, l7: T.afterCurrent, l8: T.broughtForward, l9: T.gti, l10: T.specialInGti,
  l11: ti('DeductionsUnderScheduleVIA'),
  l12: T.total, l13: T.special, l14: T.agri, l15: T.aggregate, l16: T.lossCarried, l17: T.deemed,
};
export const LINES = L;

const whole = (x: number) => roundToRupee(pos(x));
const via: TiLine = {
  id: L.l11,
  reads: [S.viaAllowed, L.l9, L.l10],
  value: (r) => whole(Math.min(r.n(S.viaAllowed), r.n(L.l9) - r.n(L.l10))),
};

export const COMPUTED: readonly TiLine[] = partBTILines({
  siTaxable: S.siTaxable,
  currentLoss: [S.cylaHouse, S.cylaOther],
  broughtForward: [S.bfla],
  lossCarried: CFL_PARTS,
  headLines: [],
  heads: [],
  deductionLines: [via],
  deductions: [L.l11],
  aggregateLimit: (r) => {
    const regime = regimeOrDefault(REGIME, r);
    const age = slabAgeClass(TAXPAYER, r);
    return basicExemption(regime, age);
  },
  regimeReads: TAXPAYER_READS,
  regime: REGIME,
});
