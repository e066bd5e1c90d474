// The ITR-3 schedule catalogue: 59 tiles in seven categories. Every entry
// parses it afresh into the session's working copy.
import type { ScheduleCategory, ScheduleTile } from 'orvane-shared/lib/root/schedule-catalogue';

const tile = (
  scheduleId: string, RoutePath: string, symbolText: string, isMandatory: boolean, isSelected: boolean, SeqId: number, title: string, desc: string,
): ScheduleTile => ({ scheduleId, title, desc, symbolText, isSelected, isMandatory, RoutePath, isConfirmed: false, SeqId });

const category = (CategoryName: string, TotalSelected: number, child: ScheduleTile[]): ScheduleCategory =>
  ({ CategoryName, selectAllFlag: false, TotalSelected, child });

export const schedulesData = JSON.stringify([
  category('General', 1, [
    tile('PartAGen', 'parta_gen', 'Part A-Gen', true, true, 1, 'Schedule Part A - General Information', 'Details of personal information and filing status'),
    tile('Schedule5A2014', 'schedule5a2014', 'Sch 5A', false, false, 2, 'Schedule Governed by Portuguese Civil Code', 'Details of Income governed by special provisions of Portuguese Civil Code'),
  ]),
  category('Income', 0, [
    tile('ScheduleS', 'schedules', 'S', false, false, 10, 'Schedule Salary', 'Details of salary income'),
    tile('ScheduleHP', 'schedulehp', 'HP', false, false, 11, 'Schedule House Property', 'Details of house property owned / co-owned'),
    tile('ScheduleCGFor23', 'schedulecgfor23', 'CG', false, false, 17, 'Schedule Capital Gains', 'Details of capital asset transferred'),
    tile('Schedule112A', 'schedule112a', '112A', false, false, 18, 'Schedule 112A', 'Details of long-term capital gain on sale of specified securities covered under Section 112A'),
    tile('Schedule115AD', 'schedule115ad', '115AD', false, false, 19, 'Schedule 115AD(1)(iii) provision', 'Details of long-term capital gain on sale of specified securities covered under Section 115AD'),
    tile('ScheduleVDA', 'schedulevda', 'VDA', false, false, 20, 'Schedule VDA', 'Income from transfer of Virtual Digital Assets'),
    tile('ScheduleOS', 'scheduleos', 'OS', false, true, 21, 'Schedule Other Sources', 'Details of interest, dividend or any other special income'),
    tile('ScheduleSPI', 'schedulespi', 'SPI', false, false, 39, 'Schedule Specified Person\'s Income', 'Income of specified persons (spouse, minor child etc.) includable in income of the assessee as per section 64'),
    tile('ScheduleSI', 'schedulesi', 'SI', false, false, 38, 'Schedule Special Income', 'Details of income which is taxable at special rates'),
    tile('ScheduleIF', 'scheduleif', 'IF', false, true, 40, 'Schedule Income From Partnership Firms', 'Information regarding partnership firms in which you are partner anytime during the previous year'),
    tile('ScheduleEI', 'scheduleei', 'EI', false, false, 41, 'Schedule Exempt Income', 'Details of exempt income (income not to be included in total income)'),
    tile('SchedulePTI', 'schedulepti', 'PTI', false, false, 42, 'Schedule Pass Through Income', 'Pass through income details from business trust or investment fund as per section 115UA, 115UB'),
    tile('ScheduleFSI', 'schedulefsi', 'FSI', false, false, 44, 'Schedule Foreign Source Income', 'Details of Income  from outside India and tax relief (available only in case of resident)'),
    tile('ScheduleTR1', 'scheduletr1', 'TR', false, false, 45, 'Schedule Tax Relief under section 90, 90A or 91', 'Summary of tax relief claimed for taxes paid outside India'),
  ]),
  category('Business', 0, [
    tile('PARTA_BS', 'parta_bs', 'PartA BS', true, true, 4, 'Schedule Balance Sheet', 'Details of balance sheet of the business or profession'),
    tile('ManufacturingAccount', 'manufacturingaccount', 'MA', true, true, 5, 'Schedule Manufacturing Account', 'Details of manufacturing account of the business or profession'),
    tile('TradingAccount', 'tradingaccount', 'TA', true, true, 6, 'Schedule Trading Account', 'Details of trading account of the business or profession'),
    tile('PARTA_PL', 'parta_pl', 'Part A P & L', true, true, 7, 'Schedule Profit And Loss Account', 'Details of profit and loss account of the business or profession'),
    tile('PARTA_OI', 'parta_oi', 'Part A OI', false, false, 8, 'Schedule Other Information For Business', 'Details of specific information relating to the business or profession\n(mandatory, if liable for audit under Section 44AB)'),
    tile('PARTA_QD', 'parta_qd', 'Part A QD', false, false, 9, 'Schedule Quantative Details', 'Details of stock in the business (mandatory, if liable for audit under Section 44AB)'),
    tile('ITR3ScheduleBP', 'itr3schedulebp', 'BP', true, true, 12, 'Schedule Income From Business Or Profession', 'Computattion of income from business or profession'),
    tile('ScheduleESR', 'scheduleesr', 'ESR', false, false, 16, 'Schedule Expenditure On Scientific Research', 'Details of expenditure incurred on scientific research'),
    tile('ScheduleICDS', 'scheduleicds', 'ICDS', false, false, 26, 'Schedule ICDS', 'Details of effect of Income Computation Disclosure Standards on profit'),
    tile('ScheduleTPSA', 'scheduletpsa', 'TPSA', false, false, 43, 'Schedule TPSA [Tax On Secondary Adjustment]', 'Details of tax on secondary adjustment as per Section 92CE(2A)'),
    tile('ScheduleGST', 'schedulegst', 'GST', false, false, 48, 'Schedule GST', 'Details of turnover / gross receipts reposted under GST'),
  ]),
  category('Depreciation', 0, [
    tile('ScheduleDPM', 'scheduledpmdoa', 'DPM & DOA', false, false, 13, 'Schedule Depreciation on Plant and Machinery and Schedule Depreciation on Other Assets', 'Details of depreciation on plant and machinery and Details of depreciation on other assets'),
    tile('ScheduleDEP', 'scheduledep', 'DEP', false, false, 14, 'Schedule Depreciation Summary', 'Summary of depreciation claimed'),
    tile('ScheduleDCG', 'scheduledcg', 'DCG', false, false, 15, 'Schedule Deemed Capital Gains On Depreciable Assets', 'Details of deemed capital gains on depreciable assets'),
    tile('ITR3ScheduleUD', 'itr3scheduleud', 'UD', false, false, 25, 'Schedule Unabsorbed Depreciation', 'Details of unabsorbed depreciation and allowance under Section 35(4)'),
  ]),
  category('Deduction', 0, [
    tile('Schedule10AA', 'schedule10aa', '10AA', false, false, 27, 'Schedule Deduction under Section 10AA', 'Details of deduction claimed for under Section 10AA'),
    tile('Schedule80G', 'schedule80g', '80G', false, false, 28, 'Schedule Deduction under Section 80G', 'Details of deduction claimed for donations to specified institutions under Section 80G'),
    tile('Schedule80GGA', 'schedule80gga', '80GGA', false, false, 29, 'Schedule Deduction under Section 80GGA', 'Details of deduction claimed for donations for scientific research or rural development'),
    tile('Schedule80RA', 'schedule80ra', 'RA', false, false, 31, 'Schedule Deduction For Donation Made To Research Associations', 'Details of deduction claimed under Sections 35(1)(ii) or 35(1)(iia) or 35(1)(iii) or 35(2AA)'),
    tile('Schedule80_IA', 'schedule80_ia', '80IA', false, false, 32, 'Details of deduction claimed under Section 80IA', 'Details of deduction claimed under Section 80IA'),
    tile('Schedule80_IB', 'schedule80_ib', '80IB', false, false, 33, 'Details of deduction claimed under Section 80IB', 'Details of deduction claimed under Section 80IB'),
    tile('Schedule80_IC', 'schedule80_ic', '80IE', false, false, 34, 'Details of deduction claimed under Section 80IC', 'Details of deduction claimed under Section 80IC'),
    tile('Schedule80D', 'schedule80d', '80D', false, false, 30, 'Schedule Deduction under Section 80D', 'Schedule VI-A is also required to be filled along with Schedule 80D'),
    tile('Schedule80C', 'schedule80c', '80C', false, false, 35, 'Schedule Deduction under Section 80C', 'Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C'),
    tile('Schedule80E', 'schedule80e', '80E', false, false, 36, 'Schedule Deduction under Section 80E', 'Interest on loan taken for higher education'),
    tile('Schedule80EE', 'schedule80ee', '80EE', false, false, 37, 'Schedule Deduction under Section 80EE', 'Interest on loan taken for residential house property'),
    tile('Schedule80EEA', 'schedule80eea', '80EEA', false, false, 38, 'Schedule Deduction under Section 80EEA', 'Deduction in respect of interest on loan taken for certain house property'),
    tile('Schedule80EEB', 'schedule80eeb', '80EEB', false, false, 39, 'Schedule Deduction under Section 80EEB', 'Deduction in respect of interest Paid on purchase of electric vehicle'),
    tile('Schedule80U', 'schedule80u', '80U', false, false, 40, 'Schedule Deduction under Section 80U', 'Details of deduction in case of a person with disability under Section 80U'),
    tile('Schedule80DD', 'schedule80dd', '80DD', false, false, 41, 'Schedule Deduction under Section 80DD', 'Details of deduction in respect of maintenance including medical treatment of a dependent who is a person with disability.'),
    tile('Schedule80GGC', 'schedule80ggc', '80GGC', false, false, 42, 'Schedule Deduction under Section 80GGC', 'Details of contribution made to political parties'),
    tile('ScheduleVIA', 'schedulevia', 'VI-A', true, true, 40, 'Schedule Deductions under Chapter VI-A', 'Details of deductions claimed under Chapter VI-A such as 80C, 80CCD, 80E, etc'),
  ]),
  category('Tax', 2, [
    tile('PartB_TI', 'partb_ti', 'Part B TI', true, true, 50, 'Schedule Computation Of Income', 'Computation of total Income'),
    tile('PartB_TTI', 'partb_tti', 'Part B TTI', true, true, 52, 'Schedule Computation Of Tax', 'Computation of total income and tax'),
    tile('ScheduleIT', 'taxpaid', 'TP', true, true, 51, 'Tax Paid', 'Details of Tax Deducted at Source from Salary, Tax collected at Source, payments of Self-Assessment Tax and Advance Tax'),
    tile('ScheduleESOP', 'scheduleesop', 'ESOP', false, true, 49, 'Schedule Tax deferred on ESOP', 'Information related to Tax deferred - relatable to income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC'),
  ]),
  category('Others', 4, [
    tile('ScheduleCYLA', 'schedulecyla', 'CYLA', true, true, 22, 'Schedula Current Year Losses', 'Details of adjustment of current year losses'),
    tile('ScheduleBFLA', 'schedulebfla', 'BFLA', true, true, 23, 'Schedule Brought Forward Losses', 'Details of past year losses to be brought forward'),
    tile('ScheduleCFL', 'schedulecfl', 'CFL', true, true, 24, 'Schedule Carried Forward Losses', 'Details of current year loss to be carried forward'),
    tile('ScheduleAMT', 'scheduleamt', 'AMT', false, false, 36, 'Schedule Alternate Minimum Tax', 'Computation of Alternate Minimum Tax payable under section 115JC'),
    tile('ScheduleAMTC', 'scheduleamtc', 'AMTC', true, true, 37, 'Schedule Alternate Minimum Tax Credit', 'Computation of Alternate Minimum Tax Credit payable under section 115JC'),
    tile('ScheduleFA', 'schedulefa', 'FA', false, false, 46, 'Schedule Foreign Assets', 'Details of assets outside India'),
    tile('ScheduleAL', 'scheduleal', 'AL', false, false, 47, 'Schedule Assets and Liabilities', 'Details of Assets and Liabilities if total income is more than INR 50 Lacs'),
  ]),
]);

export const defaultCatalogue = (): ScheduleCategory[] => JSON.parse(schedulesData) as ScheduleCategory[];
