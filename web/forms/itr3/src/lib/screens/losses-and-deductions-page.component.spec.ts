// One return through its pages: a house-property loss, presumptive business income and a
// loss brought forward seen on the set-off pages, then 80C, 80D and 80G filled on their own
// pages reaching Schedule VI-A. Gross total income is stood in (its schedule is not built).
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { withFields } from '../rules/stand-in-fields';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';

const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        ...RESIDENT_PART_A,
        FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'Y', Form10IEAEarlierAYOldRegime: 'N', F10IEACurrAYOldRegime: 'Y' },
      },
      ScheduleHP: {
        PropertyDetails: [{
          IfLetOut: 'L', PropCoOwnedFlg: 'NO', PropertyOwner: 'SE', TenantDetails: [{ NameofTenant: 'Tenant' }],
          Rentdetails: { AnnualLetableValue: 300000, LocalTaxes: 20000, Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', InterestUs24B: 350000 }] } },
        }],
      },
      PARTA_PL: { PersumptiveInc44AD: { PersumptiveInc44AD6Per: 500000 } },
      ScheduleCFL: { LossCFCurrentAssmntYear2023: { CarryFwdLossDetail: { DateOfFiling: '2022-07-31', TotalHPPTILossCF: 60000 } } },
    },
  },
};
const stored = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const CYLA_HP_ON_BUSINESS = 'ScheduleCYLA.BusProfExclSpecProf.IncCYLA.HPlossCurYrSetoff';
const BUSINESS_LEFT = 'ScheduleBFLA.BusProfExclSpecProf.IncBFLA.IncOfCurYrAfterSetOffBFLosses';
const HP_CARRIED = 'ScheduleCFL.TotalLossCFSummary.LossSummaryDetail.TotalHPPTILossCF';
const A = (k: string) => `ScheduleVIA.DeductUndChapVIA.${k}`;
const PAGE_MS = 180_000;

describe('ITR-3 losses set off and deductions claimed through the pages', () => {
  it('sets the house-property loss off, carries the loss brought forward, and allows 80C, 80D and 80G', () => {
    const { open } = mountITR3(RETURN);
    // The loss of 1,54,000 is set off against the business income of 5,00,000; 2022-23's loss waits for house-property income.
    for (const key of ['ScheduleCYLA', 'ScheduleBFLA', 'ScheduleCFL']) {
      const page = open(key);
      expect(page.el.querySelector(`[name="${key}.EditAutopoulatedDetail"]`) ?? page.el.querySelector('[name]'), key).not.toBeNull();
      page.confirm();
    }
    expect([stored(CYLA_HP_ON_BUSINESS), stored(BUSINESS_LEFT), stored(HP_CARRIED)]).toEqual([154000, 346000, 60000]);
    withFields(JSONService.engine, { 'PartB_TI.GrossTotalIncome': 346000 });

    const c = open('Schedule80C');
    (c.el.querySelector('[id="Schedule80C.Schedule80CDtls_add_another"]') as HTMLButtonElement).click();
    c.fixture.detectChanges();
    c.type('Schedule80C.Schedule80CDtls.0.IdentificationNo', 'LIC-1');
    c.type('Schedule80C.Schedule80CDtls.0.Amount', '100000');
    c.confirm();

    const H = 'Schedule80D.Sec80DSelfFamSrCtznHealth';
    const INSURERS = `${H}.Sec80DSelfFamHIDtls.Sch80DInsDtls`;
    const d = open('Schedule80D');
    d.type(`${H}.SeniorCitizenFlag`, 'N');
    d.type(`${H}.ParentsSeniorCitizenFlag`, 'P');
    d.confirm();
    const insurer = open(INSURERS, `${INSURERS}.0`);
    insurer.type(`${INSURERS}.0.InsurerName`, 'Star Health');
    insurer.type(`${INSURERS}.0.PolicyNo`, 'SH-1');
    insurer.type(`${INSURERS}.0.HealthInsAmt`, '20000');
    insurer.confirm();

    const G = 'Schedule80G.Don100Percent.DoneeWithPan';
    const donee = open(G);
    const cell = (k: string) => `${G}.0.${k}`;
    for (const [k, v] of [['DoneeWithPanName', 'Relief Fund'], ['DoneePAN', 'AAATR1234Q'], ['AddressDetail.AddrDetail', '1 Main Road'],
      ['AddressDetail.CityOrTownOrDistrict', 'Pune'], ['AddressDetail.StateCode', '19'], ['AddressDetail.PinCode', '411001'],
      ['DonationAmtOtherMode', '0'], ['DonationAmtCash', '2000']]) donee.type(cell(k!), v!);
    donee.confirm();

    open('ScheduleVIA').confirm();
    expect([A('Section80C'), A('Section80D'), A('Section80G'), A('TotPartBchapterVIA'), A('TotalChapVIADeductions')].map(stored))
      .toEqual([100000, 20000, 2000, 122000, 122000]);
    expect(stored(HP_CARRIED)).toBe(60000);
  }, PAGE_MS);
});
