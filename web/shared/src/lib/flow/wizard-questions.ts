// The question sets of the help-me-select wizard. Each question is
// [id, section, text, options]; each option is [shown text, what follows, marks, recorded value?].
// What follows: "PRE-<id>", "end", "ITR-<n>", or "Y" / "N" for the verdict rules of the set.
// Marks: "C" the section may be left after this answer although a question follows;
// R, N, X, E: the residential status implied (ordinarily resident, not ordinarily
// resident, non resident, resident). "never" marks a question no answer leads to.

export type WizardOptionRow = [string, string, string, string?];
export type WizardQuestionRow = [number, number, string, WizardOptionRow[], string?];

const YN = (yes: string, no: string): WizardOptionRow[] => [['Yes', yes, ''], ['No', no, '']];
const TURNOVER: WizardOptionRow[] = [
  ['Upto Rs 2 Crore', 'PRE-17', '', 'Upto Rs 1 Crore'],
  ['From Rs 2 Crore to Rs 3 Crore (with cash receipts NOT exceeding 5% of such total turnover/gross receipts)', 'PRE-17', '', 'From Rs 1 Crore to Rs 2 Crore'],
  ['More than Rs 2 Crore (with cash receipts exceeding 5% of such total turnover/gross receipts) or Rs 3 Crore', 'ITR-3', '', 'Rs 2 Crore to Rs 10 Crore'],
  ['From Rs 2 Crore to Rs 10 Crore (Upto 5% of total receipts in cash and upto 5% total payments in cash)', 'ITR-3', ''],
  ['More than Rs 10 Crore', 'ITR-3', ''],
];
const SOLD = 'Have you sold or transferred any share or mutual fund or any other securities or land or building or any other property or asset?';
const HOUSES = 'How many house properties do you own?';
const AGRI = 'Do you have agricultural income more than Rs 5,000?';
const GIFTS = 'Have you received any gifts (money or any property at no cost or below fair market value)?';
const SPECIAL = 'Do you have any income taxable at special rate? (such as lotteries, prizes, gambling winnings, owning and maintaining race horses, etc)';
const FOREIGN = 'Do you have income from any source outside India or assets outside India? Or You want to claim any relief for double taxation?';
const LOSSES = 'Do you have any brought forward loss or loss to be carried forward?';
const PASS = 'Do you have pass through income from any fund or trust?';
const LTCG = 'Do you have LTCG u/s 112A more than Rs 1,25,000';
const PRESUMPTIVE = 'Do you want to claim benefit of presumptive taxation for such business?';
const CARRIAGES = 'Are you in the business of plying, hiring or leasing of goods carriages?';
const CARRIAGE_PRESUMPTIVE = 'Do you want to claim benefit of presumptive taxation for such goods carriages business?';
const PROF_PRESUMPTIVE = 'Do you want to claim benefit of presumptive taxation for such professional income?';
const UNLISTED = 'Whether you held equity shares in a company which is not listed in India or outside India at any time during the period 01 April 2025 to 31 March 2026? ';
const CONTROL = 'Whether the control and management of affairs was situated wholly outside India during the period 01 April 2025 to 31 March 2026';
const DONT_KNOW = 'Don’t know';

export const WIZARD_INDIVIDUAL: WizardQuestionRow[] = [
  [2, 0, 'Please provide your residential status in India during the Financial Year 2025-26 ?', [
    ['Resident and Ordinarily Resident (ROR)', 'PRE-41', 'C R'], ['Not Ordinarily Resident (NOR)', 'end', 'N'],
    ['Non Resident (NR)', 'end', 'X'], [DONT_KNOW, 'PRE-3', '']]],
  [41, 0, LTCG, [['Yes', 'end', 'R'], ['No', 'end', 'R']]],
  [3, 0, 'How many days have you stayed in India during the period 01 April 2025  to 31 March 2026 ?', [
    ['Less than 60 days', 'end', 'X'], ['60 days to 181 days', 'PRE-7', ''], ['182 days or more', 'PRE-5', '']]],
  [4, 0, 'How many days have you stayed in India during the period 01 April 2021 to 31 March 2025 ?', [
    ['Less than 365 days', 'PRE-37', 'C'], ['365 days or more', 'PRE-5', '']]],
  [5, 0, 'How many days have you stayed in India during the period 01 April 2017 to 31 March 2024', [
    ['Less than 730 days', 'PRE-37', 'C N'], ['730 days or more', 'PRE-6', '']]],
  [6, 0, "Have you been a 'Resident' in India for any 2 financial years out of the last 10 financial years starting from Financial Year 2015-16  to Financial Year 2025-26", [
    ['Yes', 'end', 'R'], ['NO', 'end', 'N', 'No']]],
  [7, 0, 'Your citizenship status? ', [
    ['Indian Citizen', 'PRE-8', ''], ['Person of Indian Origin', 'PRE-9', 'C X'], ['Foreign Citizen', 'PRE-4', 'C X']]],
  [8, 0, 'Did you leave India during the period 01 April 2025 to 31 March 2026?', [
    ['Yes- As a member of crew of Indian ship', 'PRE-35', ''], ['Yes-For employment outside India', 'PRE-35', ''], ['No', 'PRE-9', '']]],
  [9, 0, 'Did you come on a visit to India during the period 01 April 2025 to 31 March 2026 ?', YN('PRE-35', 'PRE-4')],
  [35, 0, 'Do you have total income, other than the income from foreign sources exceeding Rs. 15 Lakh for the period 1st April 2025 to 31st March 2026?', [
    ['Yes', 'PRE-36', ''], ['No', 'end', 'X']]],
  [36, 0, 'Have you been in India for 120 days or more in the period 1st April 2025 to 31st March 2026?', YN('PRE-40', 'end')],
  [37, 0, 'Are you liable to tax in any other country or territory by reason of your domicile or residence or any other criteria of similar nature ?', [
    ['Yes', 'end', 'X'], ['No', 'end', 'N']]],
  [40, 0, 'Did you stayed in India for 365 days or more during the period from 01 April 2021 to 31 March 2025 ?', [
    ['Yes', 'end', 'N'], ['No', 'end', 'X']]],
  [10, 1, 'Whether you were a Director in a company in India or outside India at any time during the period 01 April 2025 to 31 March 2026 ? ', YN('PRE-11', 'PRE-11')],
  [11, 1, 'Whether you held equity shares in a company which is not listed in India or outside India at any time during the period 01 April 2025  to 31 March  2026 ? ', YN('PRE-12', 'PRE-12')],
  [12, 1, 'Are you governed by Portuguese Civil Code under Section 5A? ', YN('PRE-38', 'PRE-38')],
  [38, 1, 'Do you have Tax deducted at source u/s 194N?', YN('PRE-39', 'PRE-39')],
  [39, 1, 'Do you have deferred tax on ESOPs received from eligible start-ups?', YN('PRE-13', 'PRE-13')],
  [13, 1, 'Does your total income exceeds Rs. 50 Lakh for the financial year 2025-26?', YN('end', 'end')],
  [14, 2, 'Were you a partner in a partnership firm during the period from 01 April 2025 to 31 March 2026?', YN('ITR-3', 'PRE-15')],
  [15, 2, 'Did you undertake business activities during the period from 01 April 2025 to 31 March 2026?', YN('PRE-16', 'PRE-18')],
  [16, 2, 'What was the Gross Receipts/ Total Turnover from such business?', TURNOVER],
  [17, 2, PRESUMPTIVE, YN('PRE-18', 'ITR-3')],
  [18, 2, 'Did you have income from professional service during the period from 01 April 2025 to 31 March 2026?', YN('PRE-19', 'PRE-21')],
  [19, 2, 'What was the Gross Receipts from such professional services?', [
    ['Upto Rs 50 Lakhs or 75 lakh (upto 5% of total receipts in cash)', 'PRE-20', '', 'Upto Rs 50 Lacs'],
    ['More than Rs 50 Lakhs (more than 5% of total receipts in cash) /75 Lakh (upto 5% of total receipts in cash)', 'ITR-3', '', 'More than Rs 50 Lacs']]],
  [20, 2, PROF_PRESUMPTIVE, YN('PRE-21', 'ITR-3')],
  [21, 2, CARRIAGES, YN('PRE-22', 'end')],
  [22, 2, 'How many goods carriages did do you own at any point during the period from 01 April 2025 to 31 March 2026?', [
    ['Upto 10', 'PRE-23', ''], ['More than 10', 'ITR-3', '']]],
  [23, 2, CARRIAGE_PRESUMPTIVE, YN('end', 'ITR-3')],
  [25, 3, SOLD, YN('Y', 'PRE-26')],
  [26, 3, HOUSES, [['0', 'PRE-28', ''], ['Upto 2', 'PRE-28', ''], ['More than 2', 'Y', '']]],
  [28, 3, AGRI, YN('Y', 'end')],
  [29, 4, GIFTS, YN('Y', 'PRE-30'), 'never'],
  [30, 4, SPECIAL, YN('Y', 'PRE-31')],
  [31, 4, 'Do you have income from spouse, minor child or any other income clubbed in your income?', YN('Y', 'end')],
  [32, 5, FOREIGN, YN('Y', 'PRE-33')],
  [33, 5, LOSSES, YN('Y', 'N')],
  [34, 5, PASS, YN('Y', 'end'), 'never'],
];

export const WIZARD_HUF: WizardQuestionRow[] = [
  [2, 0, 'Do you know your residential status in India during the Financial Year 2025-26 ?', [
    ['Resident and Ordinarily Resident (ROR)', 'PRE-38', 'C R'], ['Not Ordinarily Resident (NOR)', 'end', 'N'],
    ['Non Resident (NR)', 'end', 'X'], [DONT_KNOW, 'PRE-35', '']]],
  [35, 0, CONTROL, [['Yes', 'end', 'X'], ['No', 'PRE-36', '']]],
  [36, 0, 'How many days the Manager of HUF has stayed in India during the period 01 April 2018 to 31 March 2025', [
    ['Less than 730 days', 'end', 'N', 'Less Than 730 days'], ['730 days or more', 'PRE-37', '', 'More than 730 days']]],
  [38, 0, LTCG, [['Yes', 'end', 'R'], ['No', 'end', 'R']]],
  [37, 0, "Whether the Manager of HUF was a 'Resident' in India for any 2 financial years out of the last 10 financial years starting from Financial Year 2015-16 to Financial Year 2024-25?", [
    ['Yes', 'end', 'R'], ['No', 'end', 'N']]],
  [11, 1, UNLISTED, YN('PRE-13', 'PRE-13')],
  [13, 1, 'Does your total income exceeds Rs. 50 Lakh?', YN('end', 'end')],
  [14, 2, 'Are you a partner in a partnership firm?', [['Yes', 'PRE-15', 'C'], ['No', 'PRE-15', '']]],
  [15, 2, 'Do you own a business ( Other than business of plying, hiring or leasing of goods carriages ) ?', YN('PRE-16', 'PRE-21')],
  [16, 2, 'What is the Gross Turnover from such business?', TURNOVER],
  [17, 2, PRESUMPTIVE, YN('PRE-21', 'ITR-3')],
  [21, 2, CARRIAGES, YN('PRE-22', 'end')],
  [22, 2, 'How many goods carriages do you own at any point during the financial year?', [['Upto 10', 'PRE-23', ''], ['More than 10', 'ITR-3', '']]],
  [23, 2, CARRIAGE_PRESUMPTIVE, YN('end', 'ITR-3')],
  [25, 3, SOLD, YN('Y', 'PRE-26')],
  [26, 3, HOUSES, [['0', 'PRE-28', ''], ['Upto 2', 'PRE-28', ''], ['More than 2', 'Y', '']]],
  [28, 3, AGRI, YN('Y', 'end')],
  [29, 4, GIFTS, YN('Y', 'PRE-30'), 'never'],
  [30, 4, SPECIAL, YN('Y', 'end')],
  [32, 5, FOREIGN, YN('Y', 'PRE-33')],
  [33, 5, LOSSES, YN('Y', 'N')],
  [34, 5, PASS, YN('Y', 'N'), 'never'],
];

export const WIZARD_OTHER: WizardQuestionRow[] = [
  [2, 0, 'Do you know your residential status in India during the Financial Year 2025-26?', [
    ['Resident (RES)', 'end', 'E'], ['Non Resident (NR)', 'ITR-5', 'X'], [DONT_KNOW, 'PRE-35', '']]],
  [35, 0, CONTROL + '?', [['Yes', 'ITR-5', 'X'], ['No', 'end', 'E']]],
  [36, 1, LTCG, YN('ITR-5', 'PRE-11')],
  [11, 1, UNLISTED, YN('ITR-5', 'PRE-13')],
  [13, 1, 'Does your total income exceeds Rs. 50 Lakh?', YN('ITR-5', 'end')],
  [14, 2, 'Are you a partner in a partnership firm?', YN('ITR-5', 'PRE-15')],
  [15, 2, 'Do you own a business ( Other than business of plying, hiring or leasing of goods carriages)?', YN('PRE-16', 'PRE-18')],
  [16, 2, 'What is the Gross Turnover from such business?', [
    ['Upto Rs 1 Crore', 'PRE-17', '', 'Upto ₹ 1 Crore'],
    ['From Rs 1 Crore to Rs 2 Crore', 'PRE-17', '', 'From ₹ 1 Crore to ₹ 2/3 Crore'],
    ['Upto Rs 2 crore (More than 5% of total receipts in cash and more than 5% total payments in cash)', 'ITR-3', '', '₹ 2/3 Crore to ₹ 10  Crore'],
    ['From Rs 3  Crore to Rs 10 Crore (Upto 5% of total receipts in cash and upto 5% total payments in cash)', 'ITR-3', '', 'Upto Rs 2 crore (More than 5% of total receipts in cash and more than 5% total payments in cash)'],
    ['More than Rs 10 Crore', 'ITR-3', '', 'More than ₹ 10  Crore']]],
  [17, 2, PRESUMPTIVE, YN('PRE-18', 'ITR-5')],
  [18, 2, 'Do you have income from professional service?', YN('PRE-19', 'PRE-21')],
  [19, 2, 'What is the Gross Receipts from such professional services?', [
    ['Upto Rs 50 Lakhs or 75 lakh (upto 5% of total receipts in cash)', 'PRE-20', ''],
    ['More than Rs 50 Lakhs (more than 5% of total receipts in cash) /75 Lakh (upto 5% of total receipts in cash) ', 'ITR-3', '']]],
  [20, 2, PROF_PRESUMPTIVE, YN('PRE-21', 'ITR-5')],
  [21, 2, CARRIAGES, YN('PRE-22', 'end')],
  [22, 2, 'How many goods carriages do you own at any point during the financial year?', [['Upto 10', 'PRE-23', ''], ['More than 10', 'ITR-5', '']]],
  [23, 2, CARRIAGE_PRESUMPTIVE, YN('end', 'ITR-5')],
  [25, 3, SOLD, YN('ITR-5', 'PRE-26')],
  [26, 3, HOUSES, [['0', 'PRE-28', ''], ['1 or 2', 'PRE-28', ''], ['More than 2', 'ITR-5', '']]],
  [28, 3, AGRI, YN('ITR-5', 'end')],
  [30, 4, SPECIAL, YN('ITR-5', 'end')],
  [32, 5, FOREIGN, YN('ITR-5', 'PRE-33')],
  [33, 5, LOSSES, YN('ITR-5', 'ITR-4')],
];
