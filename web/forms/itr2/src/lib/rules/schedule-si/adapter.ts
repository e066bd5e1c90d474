// ITR-2's Schedule SI over the shared rules: its ids, its pools and where its
// other codes' incomes stand (other sources by the rows of 2d and 2e).
import type { Readers } from 'orvane-shared/lib/form-kit/check-kit';
import { sourceReads } from 'orvane-shared/lib/form-kit/capital-gains/table-e';
import { treatyBySection } from 'orvane-shared/lib/schedules/heads/other-sources';
import { scheduleSI, type SiForm } from 'orvane-shared/lib/tax-lines/schedule-si';
import { basicExemption } from 'orvane-shared/lib/tax/slabs';
import { SI_EDIT_TEXTS } from '../../definition/messages-si';
import { LINES as TI, TAXPAYER_READS } from '../part-b-ti/computations';
import { GEN, TAXPAYER as CG_TAXPAYER } from '../schedule-cg/ids';
import { sourceAmount } from '../schedule-cg-tables/view';
import { PTI_CELLS, SOURCE_CELLS, sourceRows, TREATY_CELLS as OS_TREATY_CELLS, treatyRows as osTreatyRows } from '../schedule-os/ids';
import {
  B1_EXCESS, EDIT_LIMIT_MESSAGE, EDIT_LIMIT_PARTS, OS_NET_OF_TREATY, PF_INCOME, PF_TAX, POOLS, ROWS_2D, ROWS_2E, SI, SI_TOTALS, TREATY_POOLS,
  UNEXPLAINED_INCOME, VDA_INCOME,
} from './ids';
import type { Source } from '../schedule-cg-tables/ids';
import { regimeOrDefault } from 'orvane-shared/lib/return-facts/regime';
import { slabAgeClass } from 'orvane-shared/lib/return-facts/taxpayer';
import { TAXPAYER } from '../part-b-ti/ids';
import { REGIME } from '../regime';

export const ITR2_SI: SiForm<Source> = {
  form: 'ITR2',
  schedule: SI,
  taxableCell: 'ScheduleSI_TE9',
  totals: SI_TOTALS,
  pools: POOLS,
  editLimitParts: EDIT_LIMIT_PARTS,
  limitText: (code) => SI_EDIT_TEXTS[EDIT_LIMIT_MESSAGE[code]].en,
  residence: GEN.residence,
  sourceAmount: (r, s) => sourceAmount(r, s),
  sourceReads,
  pf: { income: PF_INCOME, tax: PF_TAX },
  fixed: { ...TREATY_POOLS, '5BBH': VDA_INCOME, '5BBE': UNEXPLAINED_INCOME },
  netOfTreaty: OS_NET_OF_TREATY,
  osGross: (r, code) => [...sourceRows(r, ROWS_2D), ...sourceRows(r, ROWS_2E)].filter((x) => x.code === code).reduce((s, x) => s + x.amount, 0),
  osTreaty: (r: Readers, code) => treatyBySection(osTreatyRows(r), r.s(GEN.residence), [code]),
  incomeReads: [...CG_TAXPAYER, ...SOURCE_CELLS, ...PTI_CELLS, ...OS_TREATY_CELLS],
  exemption: (r) => {
    const regime = regimeOrDefault(REGIME, r);
    const age = slabAgeClass(TAXPAYER, r);
    return basicExemption(regime, age);
  },
  totalIncome: TI.l12,
  taxpayerReads: TAXPAYER_READS,
  landExcessTax: B1_EXCESS,
};

export const SI_RULES = scheduleSI(ITR2_SI);
