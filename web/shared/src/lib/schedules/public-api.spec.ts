// A form of its own (as ITR-3 and ITR-4 will be) reaches the schedules through orvane-shared alone.
import {
  allowedDeductions, chapterVIATotals, contributions80GGC, donations80G, health80D, otherDeductionsForLimit, scheduleTotal,
  type ChapterVIAInput,
} from 'orvane-shared';
import { SCHEDULE_VIA_RECORD, SCHEDULE_DONATIONS, SCHEDULE_VIA_HEALTH_80D } from './deductions/schedule-via';

describe('the schedules through orvane-shared', () => {
  it('one return: claims from the schedules, the 80G limit after the other deductions, the total within GTI less special income', () => {
    const gti = 1200000;
    const special = 200000;
    const base = gti - special;
    const d = health80D({
      selfFlag: 'N', parentsFlag: 'Y', selfPremium: 30000, selfCheckUp: 3000, selfSrPremium: 0, selfSrCheckUp: 0, selfSrMedical: 0,
      parentsPremium: 0, parentsCheckUp: 0, parentsSrPremium: 60000, parentsSrCheckUp: 0, parentsSrMedical: 0, gti,
    }, SCHEDULE_VIA_HEALTH_80D);
    const ggc = contributions80GGC([{ cash: 5000, other: 0 }, { cash: 0, other: 10000 }], gti, SCHEDULE_DONATIONS);
    const input: ChapterVIAInput = {
      regime: 'old', gti, employerClasses: ['OTH'], dob: '1980-01-01', ccd1Reads: 'salary', salaryBase: 800000, cchIncome: 0,
      hasHraAllowance: false, interestSection: '80TTA', savingsInterest: 0, depositInterest: 0, nature80DD: '', nature80U: '',
      userType80DDB: '', donations: { g: 0, gga: 0, ggc: ggc.allowed },
      claims: { '80C': scheduleTotal([100000, 75000]), '80D': d.eligible },
    };
    const first = allowedDeductions(input, SCHEDULE_VIA_RECORD);
    const other = otherDeductionsForLimit(first, 0, base, SCHEDULE_DONATIONS);
    // 150000 + 75000 + 10000 leave a limit of 10 % of 765000.
    const g = donations80G([{ class: 'C', cash: 0, other: 100000 }], base, other, SCHEDULE_DONATIONS);
    expect([other, g.limit, g.eligible]).toEqual([235000, 76500, 76500]);
    const allowed = allowedDeductions({ ...input, donations: { ...input.donations, g: g.eligible } }, SCHEDULE_VIA_RECORD);
    const totals = chapterVIATotals({ regime: 'old', gti, noDeductionIncome: special, claimed: input.claims, allowed }, SCHEDULE_VIA_RECORD);
    expect(totals).toEqual({ claimed: 250000, allowed: 150000 + 75000 + 10000 + 76500 });
  });
});
