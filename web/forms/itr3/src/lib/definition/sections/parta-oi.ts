// PARTA_OI: other information of the business (methods of accounting and
// stock valuation, the ICDS and 145A effects, the amounts disallowable under
// sections 36 to 43B and the other adjustments), each section with its total.
type Line = readonly [string, string];
const amounts = (rows: readonly Line[], indent: string, optional: ReadonlySet<string> = new Set()) =>
  rows.map(([id, label]) => `${indent}${id} |  | i${optional.has(id) ? '' : '!'} | amt |  |  |  |  | ${label}`).join('\n');

/** Items 10 and 11: the sums section 43B allows only on payment. */
export const SEC_43B: readonly Line[] = [
  ['TaxDutyCesAmt', 'a. Any sum in the nature of tax, duty, cess or fee under any law'],
  ['ContToEmpPFSFGF', 'b. Any sum payable by way of contribution to any provident fund or superannuation fund or gratuity fund or any other fund for the welfare of employees'],
  ['EmpBonusComm', 'c. Any sum payable to an employee as bonus or commission for services rendered'],
  ['IntPayaleToFI', 'd. Any sum payable as interest on any loan or borrowing from any public financial institution or a State financial corporation or a State Industrial investment corporation'],
  ['SumPayaleLoanBrToFinComp', 'da. Any sum payable as interest on any loan or borrowing from a deposit taking non-banking financial company or systemically important non-deposit taking non-banking financial company'],
  ['IntPayaleToFISchBank', 'e. Any sum payable as interest on any loan or advances from a scheduled bank or a co-operative bank other than a primary agricultural credit society or a primary co-operative agricultural and rural development bank'],
  ['LeaveEncashPayable', 'f. Any sum payable towards leave encashment'],
  ['RailwayAssetsPayable', 'g. Any sum payable to the Indian Railways for the use of railway assets'],
  ['MSEPayable', 'h. Any sum payable to micro or small enterprise beyond the time limit specified in section 15 of the Micro, Small and Medium Enterprises Development Act, 2006'],
];
const OPTIONAL_43B = new Set(['RailwayAssetsPayable', 'MSEPayable']);

export const OI_SECTIONS: Record<string, readonly Line[]> = {
  NoCredToPLAmt: [
    ['Section28Items', 'a. the items falling within the scope of section 28'],
    ['ProformaCreditsDue', 'b. the proforma credits, drawbacks, refund of duty of customs or excise or service tax, or refund of sales tax or value added tax, or refund of GST, where such credits, drawbacks or refunds are admitted as due by the authorities concerned'],
    ['PrevYrEscalClaim', 'c. Escalation claims accepted during the previous year'],
    ['OthItemInc', 'd. Any other item of income'],
    ['CapReceipt', 'e. Capital receipt, if any'],
  ],
  AmtDisallUs36: [
    ['StkInsurPrem', 'a. Premium paid for insurance against risk of damage or destruction of stocks or store [36(1)(i)]'],
    ['EmpHealthInsurPrem', 'b. Premium paid for insurance on the health of employees [36(1)(ib)]'],
    ['EmpBonusCommSum', 'c. Any sum paid to an employee as bonus or commission for services rendered, where such sum was otherwise payable to him as profits or dividend [36(1)(ii)]'],
    ['IntOnBorrCap', 'd. Any amount of interest paid in respect of borrowed capital [36(1)(iii)]'],
    ['ZeroCoupBondDisc', 'e. Amount of discount on a zero-coupon bond [36(1)(iiia)]'],
    ['RecogPFContribAmt', 'f. Amount of contributions to a recognised provident fund [36(1)(iv)]'],
    ['AppSuperAnnFundAmt', 'g. Amount of contributions to an approved superannuation fund [36(1)(iv)]'],
    ['PensionSchemeSec80CCD', 'h. Amount of contribution to a pension scheme referred to in section 80CCD [36(1)(iva)]'],
    ['AppGratFundAmt', 'i. Amount of contributions to an approved gratuity fund [36(1)(v)]'],
    ['OthFundAmt', 'j. Amount of contributions to any other fund'],
    ['EmpContributionCredits', "k. Any sum received from employees as contribution to any provident fund or superannuation fund or any fund set up under ESI Act or any other fund for the welfare of employees to the extent not credited to the employees' account on or before the due date [36(1)(va)]"],
    ['BadDebtDoubtAmt', 'l. Amount of bad and doubtful debts [36(1)(vii)]'],
    ['BadDebtDoubtProvn', 'm. Provision for bad and doubtful debts [36(1)(viia)]'],
    ['SpecResrvTranfr', 'n. Amount transferred to any special reserve [36(1)(viii)]'],
    ['FamPlanPromoExp', 'o. Expenditure for the purposes of promoting family planning amongst employees [36(1)(ix)]'],
    ['SecuritiesPaidAmt', 'p. Amount of securities transaction paid in respect of transaction in securities if such income is not included in business income [36(1)(xv)]'],
    ['MrktLossOthExpLossICDS', 'q. Marked to market loss or other expected loss as computed in accordance with the ICDS notified u/s 145(2) [36(1)(xviii)]'],
    ['OthDisallowances', 'r. Any other disallowance'],
  ],
  AmtDisallUs37: [
    ['CapitalNatureExp', 'a. Expenditure of capital nature [37(1)]'],
    ['PersonalExp', 'b. Expenditure of personal nature [37(1)]'],
    ['BusOrProfessnExp', 'c. Expenditure laid out or expended wholly and exclusively NOT for the purpose of business or profession [37(1)]'],
    ['PoliticPartyExp', 'd. Expenditure on advertisement in any souvenir, brochure, tract, pamphlet or the like, published by a political party [37(2B)]'],
    ['LawVoilatPenalExp', 'e. Expenditure by way of penalty or fine for violation of any law for the time being in force'],
    ['OthPenalFineExp', 'f. Any other penalty or fine'],
    ['OffenceExp', 'g. Expenditure incurred for any purpose which is an offence or which is prohibited by law'],
    ['ContigentLiability', 'h. Amount of any liability of a contingent nature'],
    ['OthAmtNotAllowUs37', 'i. Any other amount not allowable under section 37'],
  ],
  AmtDisallUs40: [
    ['NonCompChapXVIIBAmt', 'a. Amount disallowable under section 40 (a)(i) on account of non-compliance with the provisions of Chapter XVII-B'],
    ['NonComp40aiiChapXVIIBAmt', 'b. Amount disallowable under section 40(a)(ia) on account of non-compliance with the provisions of Chapter XVII-B'],
    ['NonComp40aibChapXVIIBAmt', 'c. Amount disallowable under section 40(a)(ib) on account of non-compliance with the provisions of Chapter VIII of the Finance Act, 2016'],
    ['NonComp40aiiiChapXVIIBAmt', 'd. Amount disallowable under section 40(a)(iii) on account of non-compliance with the provisions of Chapter XVII-B'],
    ['TaxAmtOnProfits', 'e. Amount of tax or rate levied or assessed on the basis of profits [40(a)(ii)]'],
    ['WTAmt', 'f. Amount paid as wealth tax [40(a)(iia)]'],
    ['RolyatyOrServiceFee', 'g. Amount paid by way of royalty, license fee, service fee etc. as per section 40(a)(iib)'],
    ['IntSalBonPartner', 'h. Amount of interest, salary, bonus, commission or remuneration paid to any partner or member inadmissible under section [40(b)/40(ba)]'],
    ['OthDisallow', 'i. Any other disallowance'],
  ],
  AmtDisallUs40A: [
    ['AmtPaidUs40A2b', 'a. Amounts paid to persons specified in section 40A(2)(b)'],
    ['AmtGT20kCash', 'b. Amount paid, otherwise than by account payee cheque or account payee bank draft or use of electronic clearing system through a bank account or through such electronic mode as may be prescribed, disallowable under section 40A(3)'],
    ['ProvPmtGrat', 'c. Provision for payment of gratuity[40A(7)]'],
    ['ContToSetupTrust', 'd. Any sum paid by the assessee as an employer for setting up or as contribution to any fund, trust, company, AOP, or BOI or society or any other institution [40A(9)]'],
    ['OthDisallow', 'e. Any other disallowance'],
  ],
};

export const OI_DUTIES: readonly Line[] = [
  ['UnionExciseDuty', 'a. Union Excise Duty'],
  ['ServiceTax', 'b. Service tax'],
  ['VATorSaleTax', 'c. VAT/sales tax'],
  ['CentralGoodServiceTax', 'd. Central Goods & Service Tax (CGST)'],
  ['StateGoodServiceTax', 'e. State Goods & Services Tax (SGST)'],
  ['IntegratedGoodServiceTax', 'f. Integrated Goods & Services Tax (IGST)'],
  ['UnionTerrGoodServiceTax', 'g. Union Territory Goods & Services Tax  (UTGST)'],
  ['OthDutyTaxCess', 'h. Any other tax'],
];

const S = OI_SECTIONS;

export const TABLE_PARTA_OI = `
PARTA_OI |  | o |  |  |  |  | parta_oi | Part A - OI (Other Information)
  MethodOfAcct |  | s! |  |  | @METHOD_OF_ACCT |  |  | 1. Method of accounting employed in the previous year
  ChangeInAcctMethFlg |  | s! |  |  | @YES_NO |  |  | 2. Is there any change in method of accounting
  ProfDeviatDueAcctMeth |  | i! | amt |  |  |  |  | 3a. Increase in the profit or decrease in loss   because of deviation, if any, as per Income Computation Disclosure Standards notified under section 145(2) [column XI(3) of Schedule ICDS]
  DecProOrIncLossUs145_2 |  | i! | amt |  |  |  |  | 3b. Decrease in the profit or increase in loss because of deviation, if any,  as per Income Computation Disclosure Standards notified under section 145(2) [column XI(4) of Schedule ICDS]
  MethodOfValClgStk |  | o |  |  |  |  |  | 4. Method of valuation of closing stock employed in the previous year
    ValRawMaterial |  | s! |  |  | @STOCK_VALUATION |  |  | 4a. Raw Material
    ValFinishedGoods |  | s! |  |  | @STOCK_VALUATION |  |  | 4b. Finished goods
    ChngStockValMetFlg |  | s! |  |  | @YES_NO |  |  | c. Is there any change in stock valuation method?
    EffectOnPL |  | i | amt |  |  |  |  | d. Increase in the profit or decrease in loss because of deviation, if any, from the method of valuation specified under section 145A
    DecProOrIncLossUs145_A |  | i | amt |  |  |  |  | e. Decrease in the profit or increase in loss because of deviation, if any, from the method of valuation specified under section 145A
  NoCredToPLAmt |  | o! |  |  |  |  |  | 5. Amounts not credited to the profit and loss account, being -
${amounts(S['NoCredToPLAmt']!, '    ')}
    TotNoCredToPLAmt |  | i | amt |  |  |  |  | f. Total of amounts not credited to profit and loss account (5a+5b+5c+5d+5e)
  AmtDisallUs36 |  | o! |  |  |  |  |  | 6. Amounts debited to the profit and loss account, to the extent disallowable under section 36 due to non-fulfilment of conditions specified in relevant clauses-
${amounts(S['AmtDisallUs36']!, '    ')}
    TotAmtDisallUs36 |  | i | amt |  |  |  |  | s. Total amount disallowable under section 36  (total of 6a to 6r)
  AmtDisallUs37 |  | o! |  |  |  |  |  | 7. Amounts debited to the profit and loss account, to the extent disallowable under section 37
${amounts(S['AmtDisallUs37']!, '    ')}
    TotAmtDisallUs37 |  | i | amt |  |  |  |  | j. Total amount disallowable under section 37(total of 7a to 7i)
  AmtDisallUs40 |  | o! |  |  |  |  |  | 8A. Amounts debited to the profit and loss account, to the extent disallowable under section 40
${amounts(S['AmtDisallUs40']!, '    ')}
    TotAmtDisallUs40 |  | i | amt |  |  |  |  | j. Total amount disallowable under section 40(total of Aa to Ai )
    AmtDisallUs40PyNowAll |  | i! | amt |  |  |  |  | 8B. Any amount disallowed under section 40 in any preceding previous year but allowable during the previous year
  AmtDisallUs40A |  | o! |  |  |  |  |  | 9. Amounts debited to the profit and loss account, to the extent disallowable under section 40A
${amounts(S['AmtDisallUs40A']!, '    ')}
    TotAmtDisallUs40A |  | i | amt |  |  |  |  | f. Total amount disallowable under section 40A (total of 9a to 9e)
  AmtDisallUs43BPyNowAll |  | o! |  |  |  |  |  | 10. Any amount disallowed under section 43B in any preceding previous year but allowable during the previous year
    AmtUs43B |  | o! |  |  |  |  |  | Amounts allowable under section 43B
${amounts(SEC_43B, '      ', OPTIONAL_43B)}
      TotAmtUs43b |  | i | amt |  |  |  |  | i. Total amount allowable under section 43B (total of 10a to 10h)
  AmtDisall43B |  | o! |  |  |  |  |  | 11. Any amount debited to profit and loss account of the previous year but disallowable under section 43B:-
    AmtUs43B |  | o! |  |  |  |  |  | Amounts disallowable under section 43B
${amounts(SEC_43B, '      ', OPTIONAL_43B)}
      TotAmtUs43b |  | i | amt |  |  |  |  | i. Total amount disallowable under Section 43B (total of 11a to 11h)
  AmtExciseCustomsVATOutstanding |  | o! |  |  |  |  |  | 12. Amount of credit outstanding in the accounts in respect of
    ExciseCustomsVAT |  | o! |  |  |  |  |  | Duties and taxes outstanding
${amounts(OI_DUTIES, '      ')}
      Cess |  | i | amt |  |  |  |  | Cess
      TotExciseCustomsVAT |  | i | amt |  |  |  |  | i. Total amount outstanding (total of 12a to 12h)
  PARTA_OI_Gr205 | GROUP | o |  |  |  |  |  | 13. Amounts deemed to be profits and gains under section 33AB or 33ABA
    DeemedProfUs33AB |  | i | amt |  |  |  |  | i. Section 33AB
    DeemedProfUs33ABA |  | i | amt |  |  |  |  | ii. Section 33ABA
    DeemedProfUs33ABs |  | i | amt |  |  |  |  | Total (i + ii)
  ProfTaxAmtUs41 |  | i! | amt |  |  |  |  | 14. Any amount of profit chargeable to tax under section 41
  PriorAmtIncCrDrPL |  | i! | samt |  |  |  |  | 15. Amount of income or expenditure of prior period credited or debited to the profit and loss account (net)
  AmountOfExpDisAllwUs14A |  | i! | amt |  |  |  |  | 16. Amount of Expenditure disallowed u/s 14A
  InterestDisAllowUs23SMEAct |  | i! | amt |  |  |  |  | 17. Interest disallowable under section 23 of the Micro, Small and Medium Enterprises Development Act, 2006
  ScheduleTPSAFlg |  | s! |  |  | @YES_NO |  |  | 18. Whether assessee is exercising option under subsection 2A of section 92CE?
`;
