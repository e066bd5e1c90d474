// The row columns TDS2 and TDS3 share, kept with the shared tax-paid rows.
export { tdsAmountColumns, tdsOwnerColumns } from 'orvane-shared/lib/schedules/tax-paid/tds-columns';
