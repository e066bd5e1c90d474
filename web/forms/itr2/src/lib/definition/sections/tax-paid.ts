// TaxPaid: the taxes-paid page and its approach choice (no JSON).
export const TABLE_TaxPaid = `
TaxPaid | GROUP | o |  |  |  |  | taxpaid | Tax Paid
`;
