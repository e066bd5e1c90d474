// The notes of Schedules S and HP's screens (under "itr3.form.notes."): the
// screens' lines, and the hints under the fields that need one.
export const SALARY_HP_NOTES: Record<string, string> = {
  schedules: 'Details of Income from Salary',
  schedules_salaries_salarys_natureofsalary_othersincdtls_naturedesc:
    'Your information is prefilled as per your form 24Q as per the details provided by your employer.',
  schedules_salaries_salarys_natureofsalary_othersincdtls_othamount:
    'If Nature of salary is selected then amount is mandatory or else delete the selected dropdown.',
  schedules_salaries_salarys_natureofperquisites_othersincdtls_othamount:
    'If Nature of perquisites is selected then amount is mandatory or else delete the selected dropdown.',
  schedules_salaries_salarys_incomenotifiedpryr89a:
    'If relief u/s 89A was claimed in any earlier year, which is becoming taxable in this year, such taxable income to be reported.',
  schedules_increliefus89a: 'Please ensure to submit Form 10EE.',
  schedules_professionaltaxus16iii: 'Maximum deduction of Professional tax u/s 16(iii) can be claimed of Rs. 5,000.',
  schedules_allwncexemptus10_allwncexemptus10dtls_salothamount:
    'If Nature of Exempt Allowance is selected then amount is mandatory or else delete the selected dropdown.',
  schedules_section10_13a_placeofwork:
    "Please select 'Metro' only in case of Mumbai, Kolkata, Delhi or Chennai. In case of all other cities, please select 'Non-Metro'.",
  schedules_section10_13a_dtlssalussec171: 'Please provide the salary considered for exemption under Section 10(13A)',
  schedulehp: 'Details of Income from House Property',
  schedulehp_propertydetails_rentdetails_intonborwcap:
    '1. In case type of House Property is Self Occupied and New tax Regime is selected, deduction for interest payable on borrowed capital is not allowed\n' +
    '2. Amount of deduction for interest u/s 24(b) in case of Self Occupied House Property or aggregate of such properties cannot exceed 2 lakh. Therefore, interest is being restricted to 2 lakh',
  schedulehp_propertydetails_rentdetails_section24b_section24bdtls_loanoutstndngamt:
    "Loan outstanding as on last date of financial year can't be less than 0 in Table 24(b) of Schedule HP. You may please enter as 0 if it become negative as result of excess payment.",
  schedulehp_totalincomechargeableunhp: '(if negative take the figure to 2i of schedule CYLA)',
};
