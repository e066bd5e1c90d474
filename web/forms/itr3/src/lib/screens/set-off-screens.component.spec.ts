// The set-off pages on the tree screen: an earlier year's loss typed on
// Schedule CFL's page reaches its totals, and Schedules CYLA and BFLA open
// with their tables and the question that hands the cells to the user.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { cflDetailsPageSpecs } from 'orvane-shared/lib/form-kit/set-off/cfl-details-page-testing';
import { ITR3_CFL_DETAILS } from '../rules/set-off/ids';
import { ITR3_MOUNT, mountITR3 } from './itr3-screen-testing';

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' },
      },
    },
  },
};
const Y2025 = 'ScheduleCFL.LossCFCurrentAssmntYear2026.CarryFwdLossDetail.';
const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 set-off screens', () => {
  it('a loss of 2025-26 typed on the CFL page is totalled and carried; CYLA and BFLA show their tables', () => {
    const { open } = mountITR3(RETURN);
    const cfl = open('ScheduleCFL');
    expect(cfl.field(`${Y2025}BusLossOthThanSpecLossCF`)).not.toBeNull();
    cfl.type(`${Y2025}TotalHPPTILossCF`, '50000');
    cfl.type(`${Y2025}BrtFwdBusLoss`, '80000');
    cfl.type(`${Y2025}DateOfFiling`, '2025-07-31');
    cfl.confirm();
    expect(stored('ScheduleCFL.TotalOfBFLossesEarlierYrs.LossSummaryDetail.TotalHPPTILossCF')).toBe(50000);
    expect(stored(`${Y2025}BusLossOthThanSpecLossCF`)).toBe(80000);
    expect(stored('ScheduleCFL.TotalLossCFSummary.LossSummaryDetail.BusLossOthThanSpecLossCF')).toBe(80000);

    for (const [key, cell] of [['ScheduleCYLA', 'ScheduleCYLA.Salary.IncCYLA.HPlossCurYrSetoff'], ['ScheduleBFLA', 'ScheduleBFLA.HP.IncBFLA.BFUnabsorbedDeprSetoff']]) {
      const page = open(key);
      expect(page.el.querySelector(`[name="${key}.EditAutopoulatedDetail"]`), key).not.toBeNull();
      expect(page.el.querySelector(`[name="${cell}"]`), cell).not.toBeNull();
    }
  });
});

describe('ITR-3 Schedule CFL page', () => {
  it('says under the year column that the earliest years take only a specified-business loss', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    const note = open('ScheduleCFL').el.querySelector('[id="ScheduleCFL.ScheduleCFL_Gr3_note"]');
    expect(note?.textContent?.trim()).toBe('AY 2010-11, AY 2011-12, 2012-13, 2013-14, 2014-15, 2015-16 & 2016-17 is to be enabled only for Loss from Specified business.');
  });
});

cflDetailsPageSpecs({
  name: 'ITR-3',
  mount: ITR3_MOUNT,
  details: ITR3_CFL_DETAILS,
  returnWithLoss: {
    ITR: { ITR3: { ...RETURN.ITR.ITR3, ScheduleCFL: { LossCFCurrentAssmntYear2025: { CarryFwdLossDetail: { DateOfFiling: '2024-07-31', TotalHPPTILossCF: 40000 } } } } },
  },
  headings: [
    'Assessment Year', 'House property loss (4)', 'Brought forward Business Loss available for set off during the year (5c)', 'Loss from speculative Business (6)',
    'Loss from specified business (7)', 'Short term capital loss (8)', 'Long term capital loss (9)', 'Loss from owning and maintaining race horses (10)',
  ],
});
