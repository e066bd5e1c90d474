// ITR-3's Schedules 112A, 115AD and VDA for the shared scrip and virtual-asset
// rules: their ids, column 9's name, which cells are mandatory and the texts.
import type { ScripForm, ScripSchedule } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import { scripTotalIds, unlessAE } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import type { VdaForm } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import { GEN } from './ids';
import { CG_TEXTS as T } from './texts';

const LOWER = 'LTCGBeforelower6and11';
const PER_UNIT = { NumSharesUnits: unlessAE, SalePricePerShareUnit: unlessAE, FairMktValuePerShareunit: unlessAE };

export const S112A: ScripSchedule = {
  part: 'Schedule112A', rows: 'Schedule112A.Schedule112ADtls', lowerColumn: LOWER, totals: scripTotalIds('Schedule112A', '112A'),
  roundBalance: false, mandatory: { ...PER_UNIT, ISINCode: unlessAE, ShareUnitName: unlessAE }, bothText: T.both112A,
};

export const S115AD: ScripSchedule = {
  part: 'Schedule115AD', rows: 'Schedule115AD.Schedule115ADDtls', lowerColumn: LOWER, totals: scripTotalIds('Schedule115AD', '115AD'),
  roundBalance: true, mandatory: { ...PER_UNIT, ISINCode: unlessAE, ShareUnitName: unlessAE }, bothText: T.both115AD,
};

export const SCRIP_FORM: ScripForm = { s112A: S112A, s115AD: S115AD, gen: GEN };

// A virtual asset's income may be business income here: the taxpayer names the head; the dates are checked at save.
export const VDA_FORM: VdaForm = { headEntered: true, datesOnSave: true };
