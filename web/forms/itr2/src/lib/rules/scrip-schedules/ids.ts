// Field ids of Schedules 112A, 115AD and VDA.
import type { ScripForm, ScripSchedule } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import { scripTotalIds, unlessAE } from 'orvane-shared/lib/form-kit/capital-gains/scrip-rules';
import type { VdaForm } from 'orvane-shared/lib/form-kit/capital-gains/vda-rules';
import { SCRIP_TEXTS as T } from '../../definition/messages-cg';


export const S112A: ScripSchedule = {
  part: 'Schedule112A',
  rows: 'Schedule112A.Schedule112ADtls',
  lowerColumn: 'LTCGBeforelowerB1B2',
  totals: scripTotalIds('Schedule112A', '112A'),
  total: 'Schedule112A.TotalBalance112A',
  roundBalance: false,
  mandatory: {
    NumSharesUnits: unlessAE, SalePricePerShareUnit: unlessAE, FairMktValuePerShareunit: unlessAE,
    LTCGBeforelowerB1B2: unlessAE, TotFairMktValueCapAst: unlessAE,
  },
  bothText: T.bothSchedules112A,
  deductionsLimitText: T.deductionsLimit,
};

export const S115AD: ScripSchedule = {
  part: 'Schedule115AD',
  rows: 'Schedule115AD.Schedule115ADDtls',
  lowerColumn: 'LTCGBeforelowerB1B2',
  totals: scripTotalIds('Schedule115AD', '115AD'),
  total: 'Schedule115AD.TotalBalance115AD',
  roundBalance: true,
  mandatory: {
    NumSharesUnits: unlessAE, SalePricePerShareUnit: unlessAE, FairMktValuePerShareunit: (c) => c === 'BE',
    LTCGBeforelowerB1B2: (c) => c === 'BE', TotFairMktValueCapAst: (c) => c === 'AE',
  },
  bothText: T.bothSchedules115AD,
};

export const GEN = {
  residence: 'PartA_GEN1.FilingStatus.ResidentialStatus',
  benefit115H: 'PartA_GEN1.FilingStatus.BenefitUs115HFlg',
  fiiFpi: 'PartA_GEN1.FilingStatus.FiiFpiFlag',
};

export const SCRIP_FORM: ScripForm = { s112A: S112A, s115AD: S115AD, gen: GEN };

// No business income in this return: a row's head follows from the row; the dates are checked as they are typed.
export const VDA_FORM: VdaForm = { headEntered: false, datesOnSave: false };
