// The ITR-2 schedule catalogue: five categories, 38 tiles. It is kept as
// text and parsed afresh on each entry, so no session shares its tiles.
import type { ScheduleCategory } from 'orvane-shared/lib/root/schedule-catalogue';

export const schedulesData = JSON.stringify([
  {
    "CategoryName": "General",
    "selectAllFlag": false,
    "TotalSelected": 1,
    "child": [
      {
        "scheduleId": "PartA_GEN1",
        "title": "Schedule Part A - General Information",
        "desc": "Details of personal information and filing status",
        "symbolText": "Part A-Gen",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "parta_gen1",
        "SeqId": 1
      },
      {
        "scheduleId": "Schedule5A2014",
        "title": "Schedule Governed by Portuguese Civil Code",
        "desc": "Details of Income governed by special provisions of Portuguese Civil Code",
        "symbolText": "Sch 5A",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule5a2014",
        "SeqId": 2
      }
    ]
  },
  {
    "CategoryName": "Income",
    "selectAllFlag": false,
    "TotalSelected": 0,
    "child": [
      {
        "scheduleId": "ScheduleS",
        "title": "Schedule Salary",
        "desc": "Details of salary income",
        "symbolText": "S",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "schedules",
        "SeqId": 4
      },
      {
        "scheduleId": "ScheduleHP",
        "title": "Schedule House Property",
        "desc": "Details of house property owned / co-owned",
        "symbolText": "HP",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "schedulehp",
        "SeqId": 5
      },
      {
        "scheduleId": "ScheduleCGFor23",
        "title": "Schedule Capital Gains",
        "desc": "Details of capital asset transferred",
        "symbolText": "CG",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulecgfor23",
        "SeqId": 6
      },
      {
        "scheduleId": "Schedule112A",
        "title": "Schedule 112A",
        "desc": "Details of long-term capital gain on sale of specified securities covered under Section 112A",
        "symbolText": "112A",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule112a",
        "SeqId": 7
      },
      {
        "scheduleId": "Schedule115AD",
        "title": "Schedule 115AD(1)(iii) provision",
        "desc": "Details of long-term capital gain on sale of specified securities covered under Section 115AD",
        "symbolText": "115AD",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule115ad",
        "SeqId": 8
      },
      {
        "scheduleId": "ScheduleVDA",
        "title": "Schedule VDA",
        "desc": "Income from transfer of Virtual Digital Assets",
        "symbolText": "VDA",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulevda",
        "SeqId": 9
      },
      {
        "scheduleId": "ScheduleOS",
        "title": "Schedule Other Sources",
        "desc": "Details of interest, dividend or any other special income",
        "symbolText": "OS",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "scheduleos",
        "SeqId": 10
      },
      {
        "scheduleId": "ScheduleSPI",
        "title": "Schedule Specified Person's Income",
        "desc": "Income of specified persons (spouse, minor child etc.) includable in income of the assessee as per section 64",
        "symbolText": "SPI",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulespi",
        "SeqId": 19
      },
      {
        "scheduleId": "ScheduleSI",
        "title": "Schedule Special Income",
        "desc": "Details of income which is taxable at special rates",
        "symbolText": "SI",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulesi",
        "SeqId": 14
      },
      {
        "scheduleId": "ScheduleEI",
        "title": "Schedule Exempt Income",
        "desc": "Details of exempt income (income not to be included in total income)",
        "symbolText": "EI",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "scheduleei",
        "SeqId": 20
      },
      {
        "scheduleId": "SchedulePTI",
        "title": "Schedule Pass Through Income",
        "desc": "Pass through income details from business trust or investment fund as per section 115UA, 115UB",
        "symbolText": "PTI",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulepti",
        "SeqId": 21
      },
      {
        "scheduleId": "ScheduleFSI",
        "title": "Schedule Foreign Source Income",
        "desc": "Details of income accuring or arising outside India",
        "symbolText": "FSI",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulefsi",
        "SeqId": 22
      },
      {
        "scheduleId": "ScheduleTR1",
        "title": "Schedule Tax Relief under section 90, 90A or 91",
        "desc": "Summary of tax relief claimed for taxes paid outside India",
        "symbolText": "TR",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "scheduletr1",
        "SeqId": 23
      }
    ]
  },
  {
    "CategoryName": "Deduction",
    "selectAllFlag": false,
    "TotalSelected": 0,
    "child": [
      {
        "scheduleId": "Schedule80G",
        "title": "Schedule Deduction under Section 80G",
        "desc": "Details of deduction claimed for donations to specified institutions under Section 80G",
        "symbolText": "80G",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80g",
        "SeqId": 15
      },
      {
        "scheduleId": "Schedule80GGA",
        "title": "Schedule Deduction under Section 80GGA",
        "desc": "Details of deduction claimed for donations for scientific research or rural development",
        "symbolText": "80GGA",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80gga",
        "SeqId": 17
      },
      {
        "scheduleId": "Schedule80D",
        "title": "Schedule Deduction under Section 80D",
        "desc": "Schedule VI-A is also required to be filled along with Schedule 80D",
        "symbolText": "80D",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80d",
        "SeqId": 18
      },
      {
        "scheduleId": "Schedule80U",
        "title": "Schedule Deduction under Section 80U",
        "desc": "Details of deduction in case of a person with disability under Section 80U",
        "symbolText": "80U",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80u",
        "SeqId": 17
      },
      {
        "scheduleId": "ScheduleVIA",
        "title": "Schedule Deductions under Chapter VI-A",
        "desc": "Details of deductions claimed under Chapter VI-A such as 80C, 80CCD, 80E, etc",
        "symbolText": "VI-A",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulevia",
        "SeqId": 19
      },
      {
        "scheduleId": "Schedule80DD",
        "title": "Schedule Deduction under Section 80DD",
        "desc": "Details of deduction in respect of maintenance including medical treatment of a dependent who is a person with disability.",
        "symbolText": "80DD",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80dd",
        "SeqId": 19
      },
      {
        "scheduleId": "Schedule80GGC",
        "title": "Schedule Deduction under Section 80GGC",
        "desc": "Details of contribution made to political parties",
        "symbolText": "80GGC",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80ggc",
        "SeqId": 20
      },
      {
        "scheduleId": "Schedule80C",
        "title": "Schedule Deduction under Section 80C",
        "desc": "Deduction in respect of life insurance premia, deferred annuity, contributions to provident fund etc. under section 80C",
        "symbolText": "80C",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80c",
        "SeqId": 21
      },
      {
        "scheduleId": "Schedule80E",
        "title": "Schedule Deduction under Section 80E",
        "desc": "Interest on loan taken for higher education",
        "symbolText": "80E",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80e",
        "SeqId": 22
      },
      {
        "scheduleId": "Schedule80EE",
        "title": "Schedule Deduction under Section 80EE",
        "desc": "Interest on loan taken for residential house property",
        "symbolText": "80EE",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80ee",
        "SeqId": 23
      },
      {
        "scheduleId": "Schedule80EEA",
        "title": "Schedule Deduction under Section 80EEA",
        "desc": "Deduction in respect of interest on loan taken for certain house property",
        "symbolText": "80EEA",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80eea",
        "SeqId": 24
      },
      {
        "scheduleId": "Schedule80EEB",
        "title": "Schedule Deduction under Section 80EEB",
        "desc": "Deduction in respect of interest Paid on purchase of electric vehicle",
        "symbolText": "80EEB",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedule80eeb",
        "SeqId": 25
      }
    ]
  },
  {
    "CategoryName": "Tax",
    "selectAllFlag": false,
    "TotalSelected": 2,
    "child": [
      {
        "scheduleId": "PartB_TI",
        "title": "Schedule Computation Of Income",
        "desc": "Computation of total Income",
        "symbolText": "Part B TI",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "partb_ti",
        "SeqId": 27
      },
      {
        "scheduleId": "PartB_TTI",
        "title": "Schedule Computation Of Tax",
        "desc": "Computation of total income and tax",
        "symbolText": "Part B TTI",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "partb_tti",
        "SeqId": 48
      },
      {
        "scheduleId": "ScheduleIT",
        "title": "Tax Paid",
        "desc": "Includes details of taxes deducted and paid by deductors. e.g. employer. \n Also includes taxes paid by you e.g. advance tax, self assessment tax",
        "symbolText": "TP",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "taxpaid",
        "SeqId": 28
      },
      {
        "scheduleId": "ScheduleESOP",
        "title": "Schedule Tax deferred on ESOP",
        "desc": "Information related to Tax deferred - relatable to income on perquisites referred in section 17(2)(vi) received from employer, being an eligible start-up referred to in section 80-IAC",
        "symbolText": "ESOP",
        "isSelected": true,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "scheduleesop",
        "SeqId": 29
      }
    ]
  },
  {
    "CategoryName": "Others",
    "selectAllFlag": false,
    "TotalSelected": 4,
    "child": [
      {
        "scheduleId": "ScheduleCYLA",
        "title": "Schedula CYLA",
        "desc": "Details of income after set-off of current year losses",
        "symbolText": "CYLA",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "schedulecyla",
        "SeqId": 11
      },
      {
        "scheduleId": "ScheduleBFLA",
        "title": "Schedule BFLA",
        "desc": "Details of income after set-off of brought forward losses of earlier years",
        "symbolText": "BFLA",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "schedulebfla",
        "SeqId": 12
      },
      {
        "scheduleId": "ScheduleCFL",
        "title": "Schedule CFL",
        "desc": "Details of past year losses to be brought forward or current year loss to be carried forward",
        "symbolText": "CFL",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "schedulecfl",
        "SeqId": 13
      },
      {
        "scheduleId": "ScheduleFA",
        "title": "Schedule Foreign Assets",
        "desc": "Details of assets outside India (applicable for 'Resident and Ordinarily Residents')",
        "symbolText": "FA",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "schedulefa",
        "SeqId": 24
      },
      {
        "scheduleId": "ScheduleAMT",
        "title": "Schedule AMT",
        "desc": "Computation of Alternate Minimum Tax payable under section 115JC",
        "symbolText": "AMT",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "scheduleamt",
        "SeqId": 25
      },
      {
        "scheduleId": "ScheduleAMTC",
        "title": "Schedule AMTC",
        "desc": "Computation of Alternate Minimum Tax Credit payable under section 115JC",
        "symbolText": "AMTC",
        "isSelected": true,
        "isMandatory": true,
        "isConfirmed": false,
        "RoutePath": "scheduleamtc",
        "SeqId": 26
      },
      {
        "scheduleId": "ScheduleAL",
        "title": "Schedule Assets and Liabilities",
        "desc": "Details of Assets and Liabilities if total income is more than INR 50 Lacs",
        "symbolText": "AL",
        "isSelected": false,
        "isMandatory": false,
        "isConfirmed": false,
        "RoutePath": "scheduleal",
        "SeqId": 27
      }
    ]
  }
]);

export const defaultCatalogue = (): ScheduleCategory[] => JSON.parse(schedulesData) as ScheduleCategory[];
