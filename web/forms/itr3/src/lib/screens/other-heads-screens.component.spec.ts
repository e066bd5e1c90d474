// The heads in the page: an employer's HRA, a let-out property and interest
// from other sources typed through their screens, with the head totals of
// the figures entered.
import { JSONService } from 'orvane-shared/lib/engine/services/json.service';
import { DynamicTranslateLoader } from 'orvane-shared/lib/root/dynamic-translate-loader';
import { mountITR3 } from './itr3-screen-testing';
import { ITR3_SCREENS } from './itr3-screens';

const HRA = 'ScheduleS.Section10_13A';
const ALW = 'ScheduleS.AllwncExemptUs10.AllwncExemptUs10Dtls';
const P = 'ScheduleHP.PropertyDetails';
const IOT = 'ScheduleOS.IncOthThanOwnRaceHorse';
// The rows the screens edit: an employer paying basic 6,00,000 and HRA 2,40,000, a let-out property with its tenant and loan.
const RETURN = {
  ITR: {
    ITR3: {
      PartA_GEN1: {
        PersonalInfo: { Status: 'I', PAN: 'ABCPR1234K', DOB: '1980-04-15', AssesseeName: { FirstName: 'ASHA', SurNameOrOrgName: 'RAO' } },
        FilingStatus: { ReturnFileSec: 11, ResidentialStatus: 'RES', IncFrmBusOrProf: 'N', OptOldRegimeCurrAY: 'Y' },
      },
      ScheduleS: {
        Salaries: [{
          NameOfEmployer: 'ACME', NatureOfEmployment: 'OTH',
          Salarys: { NatureOfSalary: { OthersIncDtls: [{ NatureDesc: '1', OthAmount: 600000 }, { NatureDesc: '4', OthAmount: 240000 }] } },
        }],
        AllwncExemptUs10: { AllwncExemptUs10Dtls: [{ SalNatureDesc: '10(13A)', SalOthAmount: 0 }] },
      },
      // Item 1's mandatory amounts at 0, as a pre-filled return brings them.
      ScheduleOS: {
        IncOthThanOwnRaceHorse: Object.fromEntries(
          ['DividendOthThan22e', 'Dividend22e', 'IntrstFrmIncmTaxRefund', 'NatofPassThrghIncome', 'IntrstFrmOthers', 'RentFromMachPlantBldgs',
            'Aggrtvaluewithoutcons562x', 'Immovpropwithoutcons562x', 'Immovpropinadeqcons562x', 'Anyotherpropwithoutcons562x',
            'Anyotherpropinadeqcons562x', 'FamilyPension'].map((k) => [k, 0]),
        ),
      },
      ScheduleHP: {
        PropertyDetails: [{
          HPSNo: 1, AddressDetailWithZipCode: { AddrDetail: '12 MG ROAD', CityOrTownOrDistrict: 'BENGALURU', StateCode: '29', CountryCode: '91', PinCode: 560001 },
          IfLetOut: 'L', PropCoOwnedFlg: 'NO', PropertyOwner: 'SE', TenantDetails: [{ TenantSNo: 1, NameofTenant: 'TENANT' }],
          Rentdetails: { Section24B: { Section24BDtls: [{ LoanTknFrom: 'B', BankOrInstnName: 'Bank', LoanAccNoOfBankOrInstnRefNo: 'HL0012345678', DateofLoan: '2018-06-01', TotalLoanAmt: 3500000, InterestUs24B: 350000 }] } },
        }],
      },
    },
  },
};

/** Opens a screen of the mounted return; `errors` lists the messages shown under its fields. */
function mountApp() {
  const { open } = mountITR3(RETURN);
  return (fieldId: string, id: string | null = null) => {
    const screen = open(fieldId, id);
    const errors = () => [...screen.el.querySelectorAll('[id$="_err"]')].map((x) => `${x.id}: ${x.textContent}`).filter((t) => !t.endsWith(': '));
    return { ...screen, errors };
  };
}

const read = (id: string) => JSONService.engine.record.getJsonDataByKey(id);

describe('ITR-3 heads through their screens', () => {
  afterEach(() => (DynamicTranslateLoader.ITR = ''));

  it('routes the other-sources, exempt-income and pass-through screens', () => {
    const path = (id: string) => ITR3_SCREENS.find((s) => s.fieldId === id)?.path;
    expect(path('ScheduleOS')).toBe('scheduleos');
    expect(path('ScheduleOS.ScheduleOS_Gr5')).toBe('scheduleos/scheduleos-scheduleos_gr5');
    expect(path(`${IOT}.IncomeNotified89ATypeOS`)).toBe('scheduleos/scheduleos-scheduleos_gr5/scheduleos-incoththanownracehorse-incomenotified89atypeos/:id');
    expect(path(`${IOT}.IncChargblSplRateOS.NRIOsDTAA.NRIDTAADtlsSchOS`)).toBe(
      'scheduleos/scheduleos-scheduleos_gr73/incchargblsplrateos-nriosdtaa-nridtaadtlsschos/:id',
    );
    expect(path('ScheduleEI.ExcNetAgriInc.ExcNetAgriIncDtls')).toBe('scheduleei/scheduleei-scheduleei_gr5/scheduleei-excnetagriinc-excnetagriincdtls/:id');
    expect(path('ScheduleEI.OthersInc.OthersIncDtls')).toBe('scheduleei/scheduleei-othersinc-othersincdtls/:id');
    expect(path('SchedulePTI.SchedulePTIDtls')).toBe('schedulepti/schedulepti-scheduleptidtls/:id');
  });

  it('an employer with HRA, a let-out property and interest typed through the screens give the head totals', () => {
    const open = mountApp();

    const salary = open('ScheduleS');
    salary.type(`${HRA}.Placeofwork`, '1');
    salary.type(`${HRA}.ActlRentPaid`, '300000');
    salary.type(`${HRA}.DtlsSalUsSec171`, '600000');
    salary.type(`${HRA}.Sal40Or50Per`, '300000');
    salary.confirm();
    expect(read(`${HRA}.EligbleExmpAllwncUs13A`)).toBe(240000);
    expect(read(`${ALW}.0.SalOthAmount`)).toBe(240000);
    expect(read('ScheduleS.TotIncUnderHeadSalaries')).toBe(550000);

    const house = open(P, `${P}.0`);
    house.type(`${P}.0.Rentdetails.AnnualLetableValue`, '300000');
    house.type(`${P}.0.Rentdetails.LocalTaxes`, '20000');
    house.confirm();
    expect(house.errors()).toEqual([]);
    expect(read(`${P}.0.Rentdetails.IncomeOfHP`)).toBe(-154000);
    expect(read('ScheduleHP.TotalIncomeChargeableUnHP')).toBe(-154000);

    const other = open('ScheduleOS.ScheduleOS_Gr5');
    other.type(`${IOT}.IntrstFrmSavingBank`, '12000');
    other.type(`${IOT}.IntrstFrmTermDeposit`, '8000');
    other.confirm();
    expect(other.errors()).toEqual([]);
    expect(read(`${IOT}.InterestGross`)).toBe(20000);
    expect(read('ScheduleOS.IncChargeable')).toBe(20000);

    // A whole recomputation (the next registration) leaves the totals as typed.
    const totals = ['ScheduleS.TotIncUnderHeadSalaries', 'ScheduleHP.TotalIncomeChargeableUnHP', 'ScheduleOS.IncChargeable'].map(read);
    JSONService.engine.triggerAllFormulae();
    expect(['ScheduleS.TotIncUnderHeadSalaries', 'ScheduleHP.TotalIncomeChargeableUnHP', 'ScheduleOS.IncChargeable'].map(read)).toEqual(totals);
  });

  it('refuses a 24(b) loan of 0 and interest of 0 on save with their messages, every figure typed kept', () => {
    const { open } = mountITR3(RETURN, { texts: true });
    const house = open(P, `${P}.0`);
    const loan = `${P}.0.Rentdetails.Section24B.Section24BDtls.0`;
    house.type(`${P}.0.Rentdetails.AnnualLetableValue`, '300000');
    house.type(`${loan}.TotalLoanAmt`, '0');
    house.type(`${loan}.InterestUs24B`, '0');
    house.confirm();
    expect(house.error(`${loan}.TotalLoanAmt`)).toBe('Total amount of loan should be more than 0');
    expect(house.error(`${loan}.InterestUs24B`)).toBe('Please provide Interest u/s 24(b)');
    expect(house.field(`${P}.0.Rentdetails.AnnualLetableValue`).value.replace(/,/g, '')).toBe('300000');
    expect(house.field(`${loan}.TotalLoanAmt`).value).toBe('0');
    expect(house.field(`${loan}.InterestUs24B`).value).toBe('0');
    // The refused page stored nothing: the return keeps its interest of 3,50,000.
    expect(read(`${loan}.InterestUs24B`)).toBe(350000);
  });
});
