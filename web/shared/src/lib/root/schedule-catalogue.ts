// One tab of a form's schedule catalogue and its tiles.
export interface ScheduleTile {
  scheduleId: string;
  title: string;
  desc: string;
  symbolText: string;
  isSelected: boolean;
  isMandatory: boolean;
  RoutePath: string;
  isConfirmed: boolean;
  SeqId: number;
  jsonTag?: string;
}

export interface ScheduleCategory {
  CategoryName: string;
  selectAllFlag: boolean;
  TotalSelected: number;
  child: ScheduleTile[];
}
