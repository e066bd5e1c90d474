// TaxPaid: the Tax Paid screen (no JSON); it holds TDS1, TDS2, TDS3, TCS and IT.
export const TABLE_TaxPaid = `
TaxPaid | GROUP | o |  |  |  |  | taxpaid | Tax Paid
`;
