// What the rules of head B2 read.
import { declareReads } from 'orvane-shared/lib/form-kit/reads';
import { REGIME_READS } from './regime';
import { ID } from './personal-information.ids';
import { B2 } from './salary.ids';

const WHO = [ID.status, ID.employerCategory];

declareReads('ITR4', {
  formula: {
    [B2.salary]: WHO,
    [B2.perquisites]: WHO,
    [B2.profits]: WHO,
    [B2.gross]: [B2.salary, B2.perquisites, B2.profits, ...WHO],
    [B2.amount]: [B2.rows, B2.nature, B2.hraExempt, ...REGIME_READS],
    [B2.totalExempt]: [B2.rows, B2.amount, ...WHO],
    [B2.hraSalary]: [B2.basic, B2.dearness],
    [B2.rentOverTenth]: [B2.rentPaid, B2.hraSalary],
    [B2.hraExempt]: [B2.hraReceived, B2.rentPaid, B2.hraSalary, B2.percentOfSalary],
    [B2.net]: [B2.gross, B2.totalExempt, ...WHO],
    [B2.standard]: [B2.net, ...WHO, ...REGIME_READS],
    [B2.entertainment]: [...WHO, ...REGIME_READS],
    [B2.professionalTax]: [...WHO, ...REGIME_READS],
    [B2.deduction16]: [B2.standard, B2.entertainment, B2.professionalTax, ...WHO],
    [B2.income]: [B2.net, B2.deduction16, ...WHO],
  },
  checks: {
    [B2.totalExempt]: [B2.salary, B2.perquisites, B2.profits],
    [B2.amount]: [B2.nature, B2.salary, B2.perquisites, ID.employerCategory],
    [B2.nature]: [B2.amount, B2.place, ...REGIME_READS],
    [B2.hraSalary]: [B2.hraReceived, B2.salary],
    [B2.percentOfSalary]: [B2.hraSalary],
    [B2.entertainment]: [B2.salary],
  },
});
