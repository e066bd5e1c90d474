// The undertaking schedules 80-IA, 80-IB and 80-IE: groups of undertakings, each with its
// fixed location or description code and one amount per undertaking. The codes are
// constants written into the return, set again when the return is prepared.
export interface UndertakingGroup {
  key: string;
  code: string;
  label: string;
  /** The row page's route below the schedule's. */
  url: string;
}

export interface UndertakingSchedule {
  key: 'Schedule80_IA' | 'Schedule80_IB' | 'Schedule80_IC';
  sectionCode: string;
  title: string;
  route: string;
  /** The block the groups sit in, where they do not sit in the schedule itself. */
  within?: { key: string; label: string; total: string; totalLabel: string };
  groups: UndertakingGroup[];
  total: string;
  totalLabel: string;
}

const ib = (key: string, code: string, label: string): UndertakingGroup => ({
  key, code, label, url: `schedule80_ib-${key.toLowerCase()}-sch80deductamtdtls`,
});
const ne = (state: string, name: string, letter: string, code: string): UndertakingGroup => ({
  key: `${state}_Und`, code, label: `${letter}. ${name}`, url: `deductinnortheast-${state.toLowerCase()}_und-sch80deductamtdtls`,
});

export const UNDERTAKING_SCHEDULES: readonly UndertakingSchedule[] = [
  {
    key: 'Schedule80_IA', sectionCode: '80-IA', title: 'Schedule 80-IA', route: 'schedule80_ia',
    groups: [{
      key: 'DeductUs80_IA_4_iv', code: 'POWER', url: 'schedule80_ia-deductus80_ia_4_iv-sch80deductamtdtls',
      label: 'a. Deduction in respect of profits of an undertaking referred to in section 80-IA(4)(iv) [Power]',
    }],
    total: 'TotSchedule80_IA', totalLabel: 'b. Total deductions under section  80-IA (a1+a2)',
  },
  {
    key: 'Schedule80_IB', sectionCode: '80-IB', title: 'Schedule 80-IB', route: 'schedule80_ib',
    groups: [
      ib('DeductMinOilUs80_IB_9_Und', 'COMM_PROD', 'a. Deduction in the case of undertaking which begins commercial production or refining of mineral oil [Section 80-IB(9)]'),
      ib('DeductHousUs80_IB_10_Und', 'HOUSING_PROJECT', 'b. Deduction in the case of an undertaking developing and building housing projects [Section 80-IB(10)]'),
      ib('DeductFruitVegUs80_IB_11A_Und', 'FRIUTS_VEGTBLE', 'c. Deduction in the case of an undertaking engaged in processing, preservation and packaging of fruits and vegetables , meat, meat products, poultry, marine or dairy products [Section 80-IB(11A)]'),
      ib('DeductFoodGrainUs80_IB_11A_Und', 'STOR_TRANS', 'd. Deduction in the case of an undertaking engaged in integrated business of handling, storage and transportation of food grains [Section 80-IB(11A)]'),
    ],
    total: 'TotSchedule80_IB', totalLabel: 'e. Total deduction under section 80-IB (Total of a1 to d2)',
  },
  {
    key: 'Schedule80_IC', sectionCode: '80-IC_IE', title: 'Schedule 80-IE', route: 'schedule80_ic',
    within: {
      key: 'DeductInNorthEast', label: 'a. Deduction in respect of industrial undertaking located in  North-East',
      total: 'TotDeductInNorthEast', totalLabel: 'ai. Total of deduction for undertakings located in North-east (Total of aa1 to ah2)',
    },
    groups: [
      ne('Assam', 'Assam', 'aa', 'INDSRTL_ASSAM'),
      ne('ArunachalPradesh', 'Arunachal Pradesh', 'ab', 'INDSRTL_ARUNPRADESH'),
      ne('Manipur', 'Manipur', 'ac', 'INDSRTL_MANIPUR'),
      ne('Mizoram', 'Mizoram', 'ad', 'INDSRTL_MIZORAM'),
      ne('Meghalaya', 'Meghalaya', 'ae', 'INDSRTL_MEGHALAYA'),
      ne('Nagaland', 'Nagaland', 'af', 'INDSRTL_NAGALND'),
      ne('Tripura', 'Tripura', 'ag', 'INDSRTL_TRIPURA'),
      ne('Sikkim', 'Sikkim', 'ah', 'INDSRTL_SIKKIM'),
    ],
    total: 'TotSchedule80_IC', totalLabel: 'b. Total deduction under section 80-IE (ai)',
  },
];

function tableOf(s: UndertakingSchedule): string {
  const d = s.within ? 2 : 1;
  const pad = (n: number) => '  '.repeat(n);
  const group = (g: UndertakingGroup) => [
    `${pad(d)}${g.key} |  | o |  |  |  |  |  | ${g.label}`,
    `${pad(d + 1)}Sch80LocOrDescCode |  | s! |  | ${g.code} |  | 3 |  | Location or description code`,
    `${pad(d + 1)}Sch80DeductAmtDtls |  | a |  |  |  |  | ${g.url} | Undertaking`,
    `${pad(d + 2)}DeductAmountSec80 |  | i! | amt |  |  |  |  | Amount of deduction`,
  ];
  return [
    '',
    `${s.key} |  | o |  |  |  |  | ${s.route} | ${s.title}`,
    `  Sch80SectionCode |  | s! |  | ${s.sectionCode} |  | 3 |  | Section code`,
    ...(s.within ? [`  ${s.within.key} |  | o |  |  |  |  |  | ${s.within.label}`] : []),
    ...s.groups.flatMap(group),
    ...(s.within ? [`    ${s.within.total} |  | i! | amt |  |  |  |  | ${s.within.totalLabel}`] : []),
    `  ${s.total} |  | i! | amt |  |  |  |  | ${s.totalLabel}`,
    '',
  ].join('\n');
}

export const UNDERTAKING_TABLES: Record<string, string> = Object.fromEntries(UNDERTAKING_SCHEDULES.map((s) => [s.key, tableOf(s)]));
