// Times a whole-return computation of a full ITR-1 return.
import { computeAll, DONATION_IDS, ID, MapValues, SECTION_FIELDS, SECTIONS } from '../src/lib/rules';

function fullReturn(): MapValues {
  const v = new MapValues()
    .set(ID.regime, 'Y').set(ID.dob, '1980-06-01').set(ID.employerCategory, 'CGOV').set(ID.returnSection, '12')
    .set(ID.seventhProviso, 'N').set(ID.salary, 2400000).set(ID.perquisites, 50000).set(ID.profits, 10000)
    .set(ID.allowances, [{ SalNatureDesc: '10(5)', SalOthAmount: 20000 }, { SalNatureDesc: '10(10)', SalOthAmount: 30000 }])
    .set(ID.professionalTax, 2500)
    .set(ID.properties, [
      { IfLetOut: 'S', Rentdetails: { ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 180000 }] } } },
      { IfLetOut: 'L', PropCoOwnedFlg: 'NO', Rentdetails: { AnnualLetableValue: 360000, LocalTaxes: 12000,
        ScheduleUs24B: { ScheduleUs24BDtls: [{ InterestUs24B: 90000 }, { InterestUs24B: 20000 }] } } },
    ])
    .set(ID.otherSources, [
      { OthSrcNatureDesc: 'SAV', OthSrcOthAmount: 18000 }, { OthSrcNatureDesc: 'IFD', OthSrcOthAmount: 60000 },
      { OthSrcNatureDesc: 'DIV', DividendInc: { DateRange: { Upto15Of6: 4000, Upto15Of9: 5000, Up16Of12To15Of3: 9000 } } },
    ])
    .set(ID.sale112A, 400000).set(ID.cost112A, 300000)
    .set(DONATION_IDS.g80Rows, Array.from({ length: 20 }, (_, i) => ({
      DonationType_Dummy1: ['100N', '100Y', '50N', '50Y'][i % 4], GrpAmt: { DonationAmtCash: 500, DonationAmtOtherMode: 2000 * i },
    })))
    .set(DONATION_IDS.ggaRows, [{ Grp2: { DonationAmtCash: 1000, DonationAmtOtherMode: 5000 } }])
    .set(DONATION_IDS.ggcRows, [{ ContributionAmountGrp: { DonationAmtCash: 0, DonationAmtOtherMode: 10000 } }])
    .set(ID.tdsSalary, 300000).set(ID.tdsOther, 6000).set(ID.tcsTotal, 2000)
    .set(ID.taxPayments, Array.from({ length: 12 }, (_, i) => ({ DateDep: `2026-${String((i % 9) + 1).padStart(2, '0')}-10`, Amt: 5000 })));
  for (const s of SECTIONS) v.set(SECTION_FIELDS[s].claimed, 10000);
  return v;
}

const runs = 200;
const times: number[] = [];
for (let i = 0; i < runs; i++) {
  const v = fullReturn();
  const t0 = performance.now();
  computeAll(v, new Map([['systemDate', '2026-10-15']]));
  times.push(performance.now() - t0);
}
times.sort((a, b) => a - b);
const median = times[Math.floor(runs / 2)];
console.log(`ITR-1 whole-return computation: median ${median.toFixed(3)} ms, max ${times[runs - 1].toFixed(3)} ms over ${runs} runs (target < 50 ms)`);
