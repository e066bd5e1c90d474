// Help texts shown with a field or at the head of a page, by field key.
import { scripNotes } from 'orvane-shared/lib/schedules/capital-gains/scrip-notes';
import { GG_SCHEDULE_VIA_NOTE } from 'orvane-shared/lib/schedules/deductions/notes';

export const PAGE_NOTES: Record<string, string> = {
  scheduletds1_tdsonsalary: 'As per FORM 16 issued by Employer(s)',
  scheduletds2_tdsoththansalarydtls: 'As per FORM 16A  issued or Form 16B/ 16C/16E furnished  by Deductor(s)',
  scheduletds3_tds3onoththansaldtls: 'As per Form 16B/16C furnished  by Deductor(s)',
  scheduletcs_tcs: '[As per form 27D issued by collectors]',
  scheduleit_taxpayment: 'Note: Enter the totals of advance tax and self assessment tax in Sl No. 15a & 15d of Part B-TTI',
  schedulevia_usrdeductundchapvia_section80u:
    'Deduction in case of person with disability. Maximum eligible amount\nRs.75000. (Rs.125000 for severe disability).',
  schedulevia_usrdeductundchapvia_section80ddbusrtype:
    'Medical Expenditure for specified diseases. Maximum eligible amount is Rs.40000. (Rs.100000 for senior citizen).',
  schedulevia_deductundchapvia_section80gg: GG_SCHEDULE_VIA_NOTE,
  schedulevia_usrdeductundchapvia_section80tta:
    'Deduction u/s 80TTA shall be allowed from Interest from saving bank under Income from Other Sources',
  schedulevia_usrdeductundchapvia_section80qqb: 'Deduction u/s 80QQB shall be allowed from Income from Other Sources',
  schedulevia_usrdeductundchapvia_section80rrb: 'Deduction u/s 80RRB shall be allowed from Income from Other Sources',
  scheduleal:
    'Assets and Liabilities at the end of the year (other than those included in Part A- BS) (applicable in a case where total income exceeds Rs. 1 Crore)',
  ...scripNotes(false),
  // Why a row after 31 January 2018 asks for less: its ISIN, name, quantity and price stand fixed.
  schedule112a_schedule112adtls_shareonorbefore:
    "Shares or units acquired after 31st January 2018 are reported as one consolidated row: the ISIN is 'INNOTREQUIRD', the name 'CONSOLIDATED' and the quantity and sale price 0; enter the full value of consideration and the cost of acquisition of all of them.",
  taxpaid_taxpaid_te1:
    "Existing Flow shows every column of Schedule TDS2 for each row. Modified Flow first asks what the row is for (claiming this year's TDS, TDS brought forward from earlier years, transferring TDS to another person or claiming TDS from another person) and shows only the columns that need.",
  scheduleos_incoththanownracehorse_dividend22f:
    'Dividend income u/s 2(22)(f) is mandatory if capital loss is claimed in A(A) or B(B) in schedule CG.',
  scheduleos_incoththanownracehorse_incomenotified89aos: 'Please ensure to submit Form 10EE .',
};
