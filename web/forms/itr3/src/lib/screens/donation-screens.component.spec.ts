// The donation and undertaking schedules on the tree screen: their routes, a donee typed on
// a row page reaching the schedule's totals, and an undertaking's amount reaching VI-A.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { mountITR3, RESIDENT_PART_A } from './itr3-screen-testing';
import { ITR3_SCREENS } from './itr3-screens';

const RETURN = {
  ITR: { ITR3: { PartA_GEN1: { ...RESIDENT_PART_A, FilingStatus: { ...RESIDENT_PART_A.FilingStatus, IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' } } } },
};
const read = (id: string) => JSONService.engine.record.getJsonDataByKey(id);
const path = (id: string) => ITR3_SCREENS.find((s) => s.fieldId === id)?.path;

describe('ITR-3 donation and undertaking screens', () => {
  it.each([
    ['Schedule80G', 'schedule80g'],
    ['Schedule80G.Don100Percent.DoneeWithPan', 'schedule80g/schedule80g-don100percent-doneewithpan/:id'],
    ['Schedule80G.Don50PercentNoApprReqd.DoneeWithPan', 'schedule80g/schedule80g-don50percentnoapprreqd-doneewithpan/:id'],
    ['Schedule80G.Don100PercentApprReqd.DoneeWithPan', 'schedule80g/schedule80g-don100percentapprreqd-doneewithpan/:id'],
    ['Schedule80G.Don50PercentApprReqd.DoneeWithPan', 'schedule80g/schedule80g-don50percentapprreqd-doneewithpan/:id'],
    ['Schedule80GGA.DonationDtlsSciRsrchRuralDev', 'schedule80gga/schedule80gga-donationdtlsscirsrchruraldev/:id'],
    ['Schedule80GGC.Schedule80GGCDetails', 'schedule80ggc/schedule80ggc-schedule80ggcdetails/:id'],
    ['Schedule80RA.DonationDtlsRsrchAssctn', 'schedule80ra/schedule80ra-donationdtlsrsrchassctn/:id'],
    ['Schedule80_IA.DeductUs80_IA_4_iv.Sch80DeductAmtDtls', 'schedule80_ia/schedule80_ia-deductus80_ia_4_iv-sch80deductamtdtls/:id'],
    ['Schedule80_IB.DeductFruitVegUs80_IB_11A_Und.Sch80DeductAmtDtls', 'schedule80_ib/schedule80_ib-deductfruitvegus80_ib_11a_und-sch80deductamtdtls/:id'],
    ['Schedule80_IC.DeductInNorthEast.Sikkim_Und.Sch80DeductAmtDtls', 'schedule80_ic/deductinnortheast-sikkim_und-sch80deductamtdtls/:id'],
  ])('routes %s to %s', (id, route) => {
    expect(path(id)).toBe(route);
  });

  it('a table C donee typed on its row page is totalled; an Assam undertaking reaches VI-A', () => {
    const { open } = mountITR3(RETURN);
    const C = 'Schedule80G.Don100PercentApprReqd.DoneeWithPan';
    const row = open(C);
    const cell = (c: string) => `${C}.0.${c}`;
    row.type(cell('DoneeWithPanName'), 'Relief Trust');
    row.type(cell('DoneePAN'), 'AAATR1234Q');
    row.type(cell('AddressDetail.AddrDetail'), '1 Main Road');
    row.type(cell('AddressDetail.CityOrTownOrDistrict'), 'Pune');
    row.type(cell('AddressDetail.StateCode'), '19');
    row.type(cell('AddressDetail.PinCode'), '411001');
    row.type(cell('DonationAmtOtherMode'), '0');
    row.type(cell('DonationAmtCash'), '1500');
    row.confirm();
    expect(read(cell('DonationAmt'))).toBe(1500);
    expect(read('Schedule80G.Don100PercentApprReqd.TotDon100PercentApprReqd')).toBe(1500);
    expect(read('Schedule80G.TotalDonationsUs80GCash')).toBe(1500);

    const assam = open('Schedule80_IC.DeductInNorthEast.Assam_Und.Sch80DeductAmtDtls');
    assam.type('Schedule80_IC.DeductInNorthEast.Assam_Und.Sch80DeductAmtDtls.0.DeductAmountSec80', '100000');
    assam.confirm();
    expect(read('Schedule80_IC.TotSchedule80_IC')).toBe(100000);
    expect(read('ScheduleVIA.UsrDeductUndChapVIA.Section80IC')).toBe(100000);
  });
});
