import { Component, Injectable } from '@angular/core';

// Parent of every ITR-2 route.
@Component({ selector: 'lib-orvane-form2', standalone: false, template: '<router-outlet />' })
export class OrvaneForm2Component {}

@Injectable({ providedIn: 'root' })
export class OrvaneForm2Service {}
