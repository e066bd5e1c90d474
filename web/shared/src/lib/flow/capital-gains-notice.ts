// The notice of immovable-property sales reported for the taxpayer, shown by
// the form page in the general disclaimer's capital-gains mode.
import { GenericTableConfig } from '../screens/generic-table';
import { GeneralDisclaimerData } from '../screens/ui/general-disclaimer-dialog.component';
import { CapitalGainsRow } from './status-form';

export const CAPITAL_GAINS_TABLE: GenericTableConfig = {
  pagination: false,
  pageSize: 5,
  domLayout: 'autoHeight',
  gridOptions: { headerHeight: 50, rowHeight: 50, tableName: 'fileOrvaneWeb', localeText: { noRowsToShow: 'common.labels.noRecordsFound' } },
  columnDefs: [
    { headerLabel: 'common.labels.sl_no', field: 'SNo', flex: 1, sortable: false, suppressMovable: true },
    { headerLabel: 'common.labels.information_description', field: 'informationDescription', flex: 3, columnTranslate: true, sortable: false, suppressMovable: true, autoHeight: true },
    { headerLabel: 'common.labels.property_address', field: 'Property_Address', flex: 3, sortable: false, suppressMovable: true, autoHeight: true },
    { headerLabel: 'common.labels.transaction_amount', field: 'transactionAmount', flex: 2, sortable: false, suppressMovable: true },
  ],
};

export function capitalGainsNotice(rows: CapitalGainsRow[]): GeneralDisclaimerData {
  return { popupType: 'CG', rowData: rows as unknown as Record<string, unknown>[], tableConfig: CAPITAL_GAINS_TABLE, dynamicArr: [] };
}
