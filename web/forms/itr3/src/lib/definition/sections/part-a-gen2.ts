// PartA_GEN2: audit information (44AA, 44AB, 92E, other reports, other Acts) and nature of business.
export const TABLE_PartA_GEN2 = `
PartA_GEN2 |  | o! |  |  |  |  |  | Part A - General Audit Information and Nature of Business
  PartA_GEN2.PartA_GEN2_Gr37 | GROUP | o! |  |  |  |  |  | Audit Information
    AuditInfo |  | o! |  |  |  |  |  | Audit information
      LiableSec44AAflg |  | s! | 0..1 | @YN | @YES_NO |  |  | a1. Are you liable to maintain accounts as per section 44AA?
      IncDclrdUs |  | s! |  |  | @YES_NO |  |  | a2. Whether assessee is declaring income only under section 44AE/44B/44BB/44AD/44ADA/44BBA/44BBC/44BBD
      TotalSalesExcOneCr |  | s! |  |  | @TOTAL_SALES |  |  | a2i. Please select the range of total sales/turnover/gross receipts of business
      AgrOFAllAmtsRcvd |  | s | 0..100 |  | @CASH_SHARE |  |  | a2ii. If “More than Rs. 1 crore and up to Rs. 10 crores” is selected at a2i, please select the percentage of amounts received in cash & non a/c payee cheque/ bank draft out of the aggregate receipts during the previous year (Note: If this percentage is more than 5%, you are liable for audit u/s. 44AB)
      AgrOFAllPayMade |  | s | 0..100 |  | @CASH_SHARE |  |  | a2iii. If “More than Rs. 1 crore and up to Rs. 10 crores” is selected at a2i, please select the percentage of payments made in cash & non a/c payee cheque/ bank draft out of the aggregate payments made during the previous year
      LiableSec44ABflg |  | s! |  |  | @YES_NO |  |  | b. Are you liable for audit under section 44AB?
      Cndnfor44AB |  | s |  |  | @CNDN_44AB |  |  | If Yes is selected at (b), mention by virtue of which of the following conditions;
      BiiDetails |  | o |  |  |  |  |  | Sections under which income is not offered on presumptive basis
        44AD |  | s | 0..1 | @YN | @YES_NO |  |  | 44AD
        44ADA |  | s | 0..1 | @YN | @YES_NO |  |  | 44ADA
        44AE |  | s | 0..1 | @YN | @YES_NO |  |  | 44AE
        44BB |  | s | 0..1 | @YN | @YES_NO |  |  | 44BB
      AuditAccountantFlg |  | s |  |  | @YES_NO |  |  | c. If (b) is Yes, whether the accounts have been audited by an accountant?
      PartA_GEN2.PartA_GEN2_Gr19 | GROUP | o |  |  |  |  |  | If Yes, furnish the following information below
        AuditReportFurnishDate |  | s | 0..10 | @DATE |  |  |  | (1). Date of furnishing of the audit report   (DD/MM/YYYY)
        AckNum44AB |  | i | 0..999999999999999 |  |  |  |  | (2). Acknowledgement number of the audit report
        AudFrmName |  | s | 0..125 | @TEXT_QUOTE |  |  |  | (3). Name of the auditor (proprietorship/firm)
        AudFrmPAN |  | s | 0..10 | @PAN |  |  |  | (4). Permanent Account Number (PAN) of the proprietorship/ firm
        AudFrmAadhaar |  | s | 0..12 | @AADHAAR |  |  |  | Aadhaar Number of  the auditor (proprietorship)
      LiableSec92Eflg |  | s! |  |  | @YES_NO |  |  | di. Are you liable for Audit u/s 92E?
      AccountAuditFlag |  | s! |  |  | @YES_NO | 3 |  | dii. If (di) is Yes, whether the accounts have been audited u/s. 92E?
      AuditDetails92E |  | o |  |  |  |  |  | Audit report under section 92E
        DateOfAudit |  | s | 0..10 | @DATE |  |  |  | Date of audit report
        AckNum92E |  | i | 0..999999999999999 | @ACK15 |  |  |  | Acknowledgement number
      AuditDetails |  | a |  |  |  |  | parta_gen2-auditinfo-auditdetails | diii. If liable to furnish other audit report
        AuditedSection |  | s! |  |  | @AUDITED_SECTION |  |  | If liable to furnish other audit report
        AuditFlag |  | s |  |  | @YES_NO |  |  | Whether have you furnished such other audit report? If yes, please provide the details as under:
        DateOfAudit |  | s | 0..10 | @DATE |  |  |  | Date
        AckNumOth |  | i | 0..999999999999999 | @ACK15 |  |  |  | Acknowledgement number
        OthAuditDtls |  | s |  |  | @YES_NO |  |  | If yes, please provide the details as under
      AuditReportDetails |  | a |  |  |  |  | parta_gen2-auditinfo-auditreportdetails | e. If liable to audit under any Act other than the Income-tax Act, mention the Act, section and date of furnishing the audit report?
        AuditReportAct |  | s! |  |  | @AUDIT_ACT |  |  | Act
        AuditReportActOthers |  | s | 0..125 | @TEXT |  |  |  | Description
        AuditedSection |  | s! | 1..30 | @TEXT |  |  |  | Section
        OtherITActFlag |  | s |  |  | @YES_NO |  |  | Have you got audited under the selected Act other than the Income-tax Act?
        OthAuditDtlsOthThanITAct |  | s |  |  | @YES_NO |  |  | Audited under the selected Act other than the Income-tax Act
        DateOfAudit |  | s | 0..10 | @DATE |  |  |  | Date
  NatOfBus |  | o! |  |  |  | 4 |  | Nature of Business
    NatureOfBusiness |  | a! | 0..352 |  |  |  | parta_gen2-natofbus-natureofbusiness | Nature of business/profession, if more than one business/profession indicate the three main activities/Products (OTHER THAN THOSE DECLARING INCOME UNDER SECTIONS 44AD, 44ADA AND 44AE)
      Code |  | s! | 0..7 | @BUS_CODE | @BUSINESS_CODE |  |  | Code
      TradeName1 |  | s | 0..125 | @TEXT |  |  |  | Trade name of the proprietorship, if any
      Description |  | s | 0..125 | @TEXT |  |  |  | Description
`;
