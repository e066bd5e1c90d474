import type { JsonObject } from 'orvane-shared/lib/engine/record';
import { registerITR3 } from '../rules/engine-testing';

// A return with Schedules OS, EI and PTI filled: rows, nested blocks and the accrual table.
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: { PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K' }, FilingStatus: { ResidentialStatus: 'NRI' } },
      ScheduleOS: {
        IncOthThanOwnRaceHorse: {
          DividendOthThan22e: 100000, IntrstFrmSavingBank: 12000, FamilyPension: 30000, IncChrgblUs115BBJ: 5000,
          IncomeNotified89ATypeOS: [{ NOT89ACountrycode: 'US', NOT89AAmount: 5000 }],
          OthersInc: { OthersIncDtls: [{ OthNatOfInc: 'Gift', OthAmount: 1000 }] },
          OthersGrossDtls: [{ SourceDescription: '5A1ai', SourceAmount: 7000 }],
          IncChargblSplRateOS: {
            NRIOsDTAA: {
              NRIDTAADtlsSchOS: [{
                DTAAamt: 40000, NatureOfIncome: '1ai', CountryCodeExcludingIndia: '2', DTAAarticle: '10', RateAsPerTreaty: 10,
                TaxRescertifiedFlag: 'Y', ItemNoincl: '56i', RateAsPerITAct: 20,
              }],
            },
          },
        },
        IncFromOwnHorse: { Receipts: 10000, DeductSec57: 30000 },
        IncFrmOnGames: { DateRange: { Upto15Of6: 3000, Upto15Of9: 2000, Up16Of9To15Of12: 0, Up16Of12To15Of3: 0, Up16Of3To31Of3: 0 } },
        DividendIncUs115BBDA: { DateRange: { Upto15Of6: 30000, Up16Of6To15Of9: 30000, Up16Of9To15Of12: 0, Up16Of12To15Of3: 0, Up16Of3To31Of3: 0 } },
      },
      ScheduleEI: {
        InterestInc: 1000, GrossAgriRecpt: 700000,
        ExcNetAgriInc: { ExcNetAgriIncDtls: [{ NameOfDistrict: 'Mandya', PinCode: 571401, MeasurementOfLand: 2.5, AgriLandOwnedFlag: 'O', AgriLandIrrigatedFlag: 'IRG' }] },
        OthersInc: { OthersIncDtls: [{ Category: 'OTH', SubCategory: 'Incmexmptcircular', Description: 'Circular 1/2025', OthAmount: 2000 }] },
      },
      SchedulePTI: {
        SchedulePTIDtls: [{
          InvstmntCvrdUs115UA115UB: 'A', BusinessName: 'Fund', BusinessPAN: 'AAAAA1234A',
          IncFromHP: { AmountOfInc: 100000, CurrYrLossShareByInvstFund: 30000, TDSAmount: 0 },
          IncClmdPTI: { SecBIncExmptDtl: { SectionCode: '10(23FC)', SecBCIncExmptDtl: { AmountOfInc: 40000, TDSAmount: 0 } } },
        }],
      },
    },
  },
};

const section = (out: JsonObject, key: string) => out[key] as JsonObject;

describe('ITR-3 Schedules OS, EI and PTI in the return', () => {
  it('come back from an export with their values, computed figures and the accrual keys of each row', () => {
    const engine = registerITR3();
    expect(engine.importReturn(JSON.stringify(RETURN))).toBe('');
    engine.triggerAllFormulae();
    const out = JSON.parse(engine.exportReturn()).ITR.ITR3 as JsonObject;
    const os = section(out, 'ScheduleOS');
    const iot = os['IncOthThanOwnRaceHorse'] as JsonObject;
    expect(iot['BalanceNoRaceHorse']).toBe(100000 + 12000 + 30000 + 5000 + 1000 - 40000 - 10000);
    expect(os['IncChargeable']).toBe(98000 + 5000 + 7000 + 40000 + 0);
    expect((os['IncFromOwnHorse'] as JsonObject)['BalanceOwnRaceHorse']).toBe(-20000);
    expect(Object.keys((os['IncFrmOnGames'] as JsonObject)['DateRange'] as JsonObject)).toContain('Upto15Of9');
    expect(Object.keys((os['DividendIncUs115BBDA'] as JsonObject)['DateRange'] as JsonObject)).toContain('Up16Of6To15Of9');
    expect(section(out, 'ScheduleEI')['NetAgriIncOrOthrIncRule7']).toBe(700000);
    expect(section(out, 'ScheduleEI')['PassThrIncNotChrgblTax']).toBe(40000);
    expect(section(out, 'ScheduleHP')['PassThroghIncome']).toBe(70000);
    expect(JSON.stringify(out)).not.toMatch(/_Gr\d/);
  });

  it('a second trip changes nothing in them, key order included', () => {
    const first = registerITR3();
    first.importReturn(JSON.stringify(RETURN));
    first.triggerAllFormulae();
    const onceText = first.exportReturn();
    const second = registerITR3();
    second.importReturn(onceText);
    second.triggerAllFormulae();
    const once = JSON.parse(onceText);
    const twice = JSON.parse(second.exportReturn());
    // These schedules' text, key order included (Part A General's own order is not this test's).
    for (const k of ['ScheduleOS', 'ScheduleEI', 'SchedulePTI', 'ScheduleHP']) {
      expect(JSON.stringify(twice.ITR.ITR3[k]), k).toBe(JSON.stringify(once.ITR.ITR3[k]));
    }
  });
});
