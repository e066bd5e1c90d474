import { Component, NgModule } from '@angular/core';
import { RouterModule } from '@angular/router';

// Stands in for the ITR-1 pages until they are built.
@Component({ selector: 'lib-itr1-entry', standalone: false, template: '<div id="itr1-entry"></div>' })
export class Itr1EntryComponent {}

@NgModule({
  declarations: [Itr1EntryComponent],
  imports: [
    RouterModule.forChild([
      { path: '', pathMatch: 'full', redirectTo: 'fo-schedules-summary' },
      { path: 'fo-schedules-summary', component: Itr1EntryComponent },
    ]),
  ],
})
export class OrvaneForm1Module {}
