import { TREE_SCREEN_TEXTS } from 'orvane-shared/lib/screens/tree-screen-texts';
import { TAX_SUMMARY_TEXTS } from 'orvane-shared/lib/screens/tax-summary-texts';

// English texts of the ITR-1 pages: the return summary's tile notes and the
// texts of the summary, tax summary, entry pages and screens.
export const DASHBOARD_NOTES: Record<string, string> = {
  personal_information: "Details of personal information, contact details, and bank account details",
  gross_total_income: "Please verify your income sources as collected from various sources and proceed",
  total_deductions: "Please verify your deduction details and proceed further",
  tax_paid: "Please verify details of taxes paid by you in the last financial year and proceed further",
  total_tax_liability: "Please verify your tax liability details and proceed further",
};

export const SCREEN_TEXTS: Record<string, string> = {
  ...TREE_SCREEN_TEXTS,
  validate_prefilled: "Let's validate your pre-filled return",
  prefill_text: "Income Tax return (ITR) is pre-filled based on the information available for pre-fill on Tarvix. There may be situations where such information may not be complete. The facility of pre-filling is only for providing assistance to the Taxpayers for filing their ITRs. Please verify the pre-filled data with your records and AIS/TIS before finalising and submitting the ITR. You have the option to make changes to pre-filled data.",
  mandatory: "(Mandatory)",
  modify: "Modify if required",
  confirm_prompt: "Provide your confirmation",
  go_to_validation: "Go to Validation",
  proceed_to_verification: "Proceed to verification",
  employment_not_applicable: "You have selected nature of employment as Not Applicable. Income from salary cannot be entered.",
  ...TAX_SUMMARY_TEXTS,
  pay_now_notice: "You are being redirected to e-Pay Tax service for payment of Tax. Enter the challan details (challan number and BSR code) in the Tax Paid schedule of the return before you submit it.",
  popup_80ggc: "Please fill date wise Contribution details. If Contribution is made in cash and in other mode on same day, please fill details in separate rows",
};
