// A return with donations and undertakings goes out and comes back whole, in the same key order.
import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { registerITR3 } from '../rules/engine-testing';

const address = { AddrDetail: '1 Main Road', CityOrTownOrDistrict: 'Pune', StateCode: '19', PinCode: 411001 };
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { FilingStatus: { IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' } },
      Schedule80G: {
        Don100Percent: { DoneeWithPan: [{ DoneeWithPanName: 'Relief Fund', DoneePAN: 'AAAAR1077P', AddressDetail: address, DonationAmtCash: 0, DonationAmtOtherMode: 25000, TransactionRefNum: 'NEFT/77-1', IFSCCode: 'SBIN0001234' }] },
        Don50PercentApprReqd: { DoneeWithPan: [{ DoneeWithPanName: 'School Trust', DoneePAN: 'AAATS1234Q', ArnNbr: 'ARN9', AddressDetail: address, DonationAmtCash: 1500, DonationAmtOtherMode: 0 }] },
      },
      Schedule80GGC: { Schedule80GGCDetails: [{ DonationDate: '2025-09-10', DonationAmtCash: 0, DonationAmtOtherMode: 8000, TransactionRefNum: 'UPI1', IFSCCode: 'HDFC0000123', PoliticalPartyName: 'Party', PoliticalPartyPAN: 'AAAAP1234Q' }] },
      Schedule80RA: { DonationDtlsRsrchAssctn: [{ NameOfDonee: 'Institute', AddressDetail: address, DoneePAN: 'AAATI1234Q', DonationAmtCash: 0, DonationAmtOtherMode: 9000, EligibleDonationAmt: 9000 }] },
      Schedule80_IB: { DeductHousUs80_IB_10_Und: { Sch80DeductAmtDtls: [{ DeductAmountSec80: 12000 }] } },
    },
  },
};
const KEYS = ['Schedule80G', 'Schedule80GGC', 'Schedule80RA', 'Schedule80_IB'];
const TRIP_MS = 180_000;

const exported = (text: string) => {
  const engine = registerITR3();
  expect(engine.importReturn(text)).toBe('');
  engine.triggerAllFormulae();
  return JSON.parse(engine.exportReturn()) as { ITR: { ITR3: Record<string, JsonObject> } };
};

describe('ITR-3 donation and undertaking schedules: export and import', () => {
  it('keeps the rows typed and computes their totals', () => {
    const out = exported(JSON.stringify(RETURN)).ITR.ITR3;
    const g = out['Schedule80G'] as unknown as Record<string, { DoneeWithPan: JsonObject[] }>;
    expect(g['Don100Percent']!.DoneeWithPan[0]).toMatchObject({ ...RETURN.ITR.ITR3.Schedule80G.Don100Percent.DoneeWithPan[0], DonationAmt: 25000 });
    expect(g['Don50PercentApprReqd']!.DoneeWithPan[0]).toMatchObject({ ArnNbr: 'ARN9', DonationAmtCash: 1500, DonationAmt: 1500 });
    expect(out['Schedule80G']).toMatchObject({ TotalDonationsUs80G: 26500, TotalDonationsUs80GCash: 1500 });
    expect(out['Schedule80GGC']).toMatchObject({ TotalDonationsUs80GGC: 8000 });
    expect(out['Schedule80RA']).toMatchObject({ TotalEligibleDonationAmt80RA: 9000, TotalDonationsUs80RA: 9000 });
    expect(out['Schedule80_IB']).toMatchObject({ Sch80SectionCode: '80-IB', TotSchedule80_IB: 12000 });
    expect(JSON.stringify(out)).not.toMatch(/_Gr\d/);
  }, TRIP_MS);

  it('a second trip changes nothing, key order included', () => {
    const mine = (out: { ITR: { ITR3: Record<string, JsonObject> } }) => JSON.stringify(KEYS.map((k) => out.ITR.ITR3[k]));
    const once = exported(JSON.stringify(RETURN));
    expect(mine(exported(JSON.stringify(once)))).toBe(mine(once));
  }, TRIP_MS);
});
