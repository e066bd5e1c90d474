// Notes under the fields of the salary, house-property, other-sources and
// foreign-income schedules, by field key: what goes in, and the limit or form
// a figure depends on.
import { G80_PAN_NOTES, GGC_PAN_NOTES } from 'orvane-shared/lib/schedules/donations/notes';

const RELIEF_89A = 'Relief u/s 89A is claimed on Form 10EE, furnished before this return.';
const HEADS = ['incfromsal', 'incfromhp', 'inccapgain', 'incothsrc'];

export const FIELD_NOTES: Record<string, string> = {
  ...G80_PAN_NOTES,
  ...GGC_PAN_NOTES,
  schedules_salaries_salarys_natureofsalary_othersincdtls: 'Each kind of salary as per section 17(1) on a row of its own; their total is item 1a.',
  schedules_salaries_salarys_natureofperquisites_othersincdtls: 'Each perquisite as per section 17(2), valued as Form 12BA from the employer shows it.',
  schedules_salaries_salarys_natureofprofitinlieuofsalary_othersincdtls: 'Each profit in lieu of salary as per section 17(3) on a row of its own.',
  schedules_salaries_salarys_incomenotified89atype: 'One row for each notified country in which the retirement benefit account is kept.',
  schedules_section10_13a_placeofwork: 'Metro cities (Delhi, Mumbai, Kolkata, Chennai) take 50% of the salary in item 6, other places 40%.',
  schedules_section10_13a_dtlssalussec171:
    'Salary for house rent allowance: basic salary, dearness allowance that counts for retirement benefits, and commission at a fixed percentage of turnover.',
  schedules_increliefus89a: RELIEF_89A,
  schedules_deductionundersection16ia: 'Up to ₹ 75,000 under the new tax regime, up to ₹ 50,000 under the old one.',
  schedules_entertainmntalwncus16ii: 'Government employees only, under the old tax regime: at most one fifth of the salary or ₹ 5,000.',
  schedules_professionaltaxus16iii: 'Tax on employment (professional tax) paid in the year; under the old tax regime only.',
  schedulehp_propertydetails_rentdetails_intonborwcap:
    'Interest u/s 24(b) from the loan rows below; for a self-occupied property at most ₹ 2,00,000 under the old tax regime and none under the new one.',
  schedulehp_propertydetails_rentdetails_section24b_section24bdtls_loanoutstndngamt: 'The amount still owed on 31 March 2026.',
  schedulehp_propertydetails_rentdetails_arrearsunrealizedrentrcvd: 'Arrears or unrealised rent received in the year, less 30% (section 25A).',
  scheduleos_incoththanownracehorse_increliefus89aos: RELIEF_89A,
  scheduleos_incoththanownracehorse_othersgrossdtls: 'Income at special rates other than in 2a to 2c, one row for each section it is charged under.',
  scheduleos_incoththanownracehorse_deductions_deductionus57iia: 'Family pension only: one third of it, at most ₹ 25,000 (₹ 15,000 under the old tax regime).',
  ...Object.fromEntries(
    HEADS.flatMap((h) => [
      [`schedulefsi_schedulefsidtls_${h}_taxreliefinind`, 'The lower of the tax paid outside India (c) and the tax payable in India (d).'],
      [`schedulefsi_schedulefsidtls_${h}_dtaareliefus90or90a`, 'The article of the tax treaty under which relief u/s 90 or 90A is claimed.'],
    ]),
  ),
};
